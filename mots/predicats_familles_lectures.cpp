// Word predicates of the adjective, pronoun, adverb, conjunction, auxiliary,
// number, determiner, verb-form and text-form families that read only the
// reading and its neighbours. Plain functions of a reading; no effect; the
// thread that owns the readings.
#include "constantes/ensembles_categories.h"
#include "constantes/table_mots_fixes.h"
#include "cooc/cooc_dico.h"
#include "kdt/chaine_malgray.h"
#include "mots/combinaisons_connues.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "mots/operations_lectures.h"
#include "mots/predicats_adjectifs_participes.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_emojis_formes_relais.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_partages.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_verbes_particuliers.h"
#include "reglages/services_reglages.h"

#include <memory>

namespace {

bool Adjectif(const Mot* m) { return m->EstCategorie(51); }
bool AdjectifProbable(Mot* m) { return EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse(m); }
bool Origine1A5(const Mot* m) { return m->EstOrigineEntre1Et5(false); }
// The result is the found reading or null, and callers use it either as a yes or no or as the
// starting point of a further search.
Mot* ADroite(const Mot* m, PredicatMot p) { return m->TrouveMotADroite(p, false, true); }
Mot* AGauche(const Mot* m, PredicatMot p) { return m->TrouveMotAGauche(p, false, true); }
// The trait must be present without any text attached to it; a trait that carries text fails here
// even though ATrait holds.
bool TraitSansTexte(const Mot* m, typTrait t) { return m->ATrait(t) && !m->ATraitAvecTexte(t); }
// The coordinating conjunctions: 157, 164-167 and 172.
bool CategorieCoordonnante(typCateg c) { return c == 157 || (c >= 164 && c <= 167) || c == 172; }
// The word's relation table lists `trait` for fixed word n (a copy of its
// prebuilt reading, released before answering) / fixed word n's table
// lists it for the word.
bool ATraitEtenduPour(const Mot* m, NoMotFixe n, typTrait trait) {
  // CopieMotFixe hands over a new reading that the unique_ptr frees on return, so nothing may keep
  // a pointer to it. A null copy counts as "no relation".
  const std::unique_ptr<Mot> fixe(CopieMotFixe(n, m->DonneAnalex()));
  return fixe && m->ATraitEtendu(fixe.get(), trait);
}
// The combinations dictionary knows the pair (the word taken in category c,
// fixed word n) under the relation.
bool EstCombinaisonConnueAvecCopie(const Mot* m, NoMotFixe n, std::uint16_t c, std::uint16_t relation) {
  // The category c stands for the word in the lookup and its own category is not read, so callers
  // check the category first. The order is fixed too: the word comes first, the fixed word second.
  const std::unique_ptr<Mot> fixe(CopieMotFixe(n, m->DonneAnalex()));
  return fixe && EstCombinaisonConnue(c, DonneNoLexieCombi(m), DonneCategorieCombi(fixe.get()),
                                      DonneNoLexieCombi(fixe.get()), relation);
}
// The direction is the reverse of ATraitEtenduPour: here the fixed word's table is searched for m.
// The two are not interchangeable, since a relation may be listed on one side only.
bool MotFixeATraitEtenduPour(const Mot* m, NoMotFixe n, typTrait trait) {
  const std::unique_ptr<Mot> fixe(CopieMotFixe(n, m->DonneAnalex()));
  return fixe && fixe->ATraitEtendu(m, trait);
}

}  // namespace

// ---- Adjectives ----

bool EstAdjectifTrait997SansInfoFlexion1547(Mot* m) {
  return Adjectif(m) && m->ATrait(997) && !m->DonneInfoFlexion(1547) && !Origine1A5(m);
}
// Gender is a bit mask and is compared whole here: a reading valid for both genders (1 | 2 = 3) is
// refused, while the "& 1" tests further down accept it.
bool EstAdjectifProbableMasculinSansLecturePreposition(Mot* m) {
  return AdjectifProbable(m) && !m->AAutreLectureDeCategorie(4) && m->DonneGenre() == 1;
}
// Having trait 2529 is not enough, its weight must be exactly 128: a weight of 127 fails.
bool EstAdjectifProbableTrait2529Plein(Mot* m) {
  return AdjectifProbable(m) && !m->EstMotFixe(MotFixeBienAdj) && m->ATrait(2529) && m->DonnePoidsTrait(2529) == 128;
}
bool EstAdjectifOuParticipeProbableFeminin(Mot* m) {
  return EstParticipePasseOuAdjectifProbable(m) && m->DonneGenre() == 2;
}
bool EstNomOuAdjectifProbableSansLexieDrapeau3(Mot* m) {
  const typCateg c = m->DonneCategorie();
  return (c == 51 || c == 45) && !m->EstLexieDrapeau3() && EstLectureProbable(m);
}
bool EstAdjectifTrait1000Ou1005Probable(Mot* m) {
  return Adjectif(m) && (m->ATrait(1005) || m->ATrait(1000)) && EstLectureProbable(m) && !Origine1A5(m);
}
// This tests the feminine bit, not the whole mask, so an adjective of gender 3 passes both this
// predicate and the masculine one below. The two are not opposites.
bool EstAdjectifTrait1000Ou1005ProbableFeminin(Mot* m) {
  return EstAdjectifTrait1000Ou1005Probable(m) && (m->DonneGenre() & 2);
}
bool EstAdjectifTrait1000Ou1005ProbableMasculin(Mot* m) {
  return EstAdjectifTrait1000Ou1005Probable(m) && (m->DonneGenre() & 1);
}
// The reading only has to be not doubtful, which is a different test from the EstLectureProbable
// used by the trait 1000/1005 family. Origin is left unchecked here and is added by the two
// gendered variants.
bool EstAdjectifSansTrait1004Ni1226(Mot* m) {
  return Adjectif(m) && !m->ATrait(1004) && !EstLectureDouteuse(m) && !m->ATrait(1226);
}
bool EstAdjectifSansTrait1004Ni1226Feminin(Mot* m) {
  return EstAdjectifSansTrait1004Ni1226(m) && !m->EstOrigineEntre1Et6(false) && (m->DonneGenre() & 2);
}
bool EstAdjectifSansTrait1004Ni1226Masculin(Mot* m) {
  return EstAdjectifSansTrait1004Ni1226(m) && !m->EstOrigineEntre1Et6(false) && (m->DonneGenre() & 1);
}
bool EstMotPireOuMieuxSansMajusculeSignificative(Mot* m) {
  return (m->EstMotFixe(181) || m->EstMotFixe(MotFixeMieuxAdvCompar)) && !Origine1A5(m) &&
         !m->AMajusculeInattendue(false, false);
}
// Compares the adjective w with a reference reading r. The roles differ: only w has to pass the
// adjective tests, and r may be of any category.
bool EstAdjectifDeFormeApparentee(Mot* w, Mot* r) {
  if (!EstTrait1000OuTrait1005EtCategAdjectif51(w) && !EstAdjectifTrait997SansInfoFlexion1547(w)) return false;
  // A w of origin 1 to 6 is accepted only against an r that is itself of origin 1 to 6. In the
  // other direction nothing is refused.
  if (w->EstOrigineEntre1Et6(false) && !r->EstOrigineEntre1Et6(false)) return false;
  const kdt::ChaineN& fr = r->DonneChaineCasse();
  const kdt::ChaineN& fw = w->DonneChaineCasse();
  if (fr == fw) return true;
  // One form may extend the other, as «grande» extends «grand», provided the longer one is not
  // hyphenated: «grand-mère» also starts with «grand» but is refused because EstCompose holds for
  // it. The last return applies the same rule with the roles swapped.
  if (fr.Vue().starts_with(fw.Vue()) && !EstCompose(r)) return true;
  return fw.Vue().starts_with(fr.Vue()) && !EstCompose(w);
}
bool EstNombreNonUnitaireOuFeminin(Mot* m) {
  // A numeric value other than 1 settles the answer whatever the gender. A value of 1 does not end
  // the test: the reading goes on to the gender branch, where it needs to qualify as an adjective
  // or as category 53.
  if ((m->EstCategorie(71) || m->EstCategorie(69)) && m->DonneValeurNumerique() != 1) return true;
  if (!EstAdjectifTrait1000Ou1005Probable(m) && !m->EstCategorie(53)) return false;
  return m->DonneGenre() == 2;
}
bool EstNomFemininLieALongOuCombinaison(Mot* m) {
  // The cheap category and gender tests come first, so that a copy of the fixed word is built only
  // for a noun that can be feminine.
  if (!m->EstCategorie(45) || !(m->DonneGenre() & 2)) return false;
  // The combinations dictionary is asked only when the word's own table does not list relation
  // 256, and it costs a second copy of the fixed word.
  return ATraitEtenduPour(m, MotFixeLong, 256) || EstCombinaisonConnueAvecCopie(m, MotFixeLong, 45, 150);
}
bool EstNomFemininLieALong(Mot* m) {
  // Stricter than the predicate above: it asks for relation 255 instead of 256 and has no fallback
  // to the combinations dictionary.
  return m->EstCategorie(45) && (m->DonneGenre() & 2) && ATraitEtenduPour(m, MotFixeLong, 255);
}
bool EstNomOuAdjectifProbableHorsSeulMeme(Mot* m) {
  const typCateg c = m->DonneCategorie();
  if (c != 45 && c != 51) return false;
  // Both the word itself and the other readings of its span are checked, so a noun reading is also
  // refused when the same form can be read as one of these adjectives.
  if (EstMotSeulOuMemeAdj(m) || m->TrouveMotSelon(EstMotSeulOuMemeAdj, false, false)) return false;
  if (m->EstLexieDrapeau3() || !EstLectureProbable(m)) return false;
  // Without a competing third-person verb on the same span the noun or adjective is accepted at
  // once. With one, as for «porte», it is kept only if a probable third-person verb is found to
  // the right, which leaves this word free to be the noun.
  if (!m->TrouveMotSelon(EstVerbeTroisiemePersonneProbable, false, false)) return true;
  return ADroite(m, EstVerbeEtPersonnesBit4Probable) != nullptr;
}

// ---- Pronouns ----

bool EstVerbePersonne4OuPronomPersonnel(Mot* m) {
  // The person test applies to the verb alone; a reading of the pronoun categories passes whatever
  // its person.
  return (m->EstCategorie151Ou206Filtre() && (m->DonnePersonnes() & 4)) || m->EstCategorie108Ou146A150();
}
// The anchor is the reading from which the verb is searched. For fixed word 1393 it is the word
// itself; for 1408 it is the category 146 reading to its right, so the verb is looked for beyond
// that reading. With no anchor the answer is false.
bool EstCeOuIlEnSuiviDeEtre(Mot* m) {
  Mot* ancre = nullptr;
  if (m->EstMotFixe(1393))
    ancre = m;
  else if (m->EstMotFixe(1408))
    ancre = ADroite(m, [](Mot* a) { return a->EstCategorie(146); });
  return ancre && ADroite(ancre, EstMotEtreVEtPersonnesBit4EtNombreBit1EtModesBit2EtTempsBit1);
}

// ---- Adverbs ----

bool EstAdverbeInfoFlexion1677Ou1862(Mot* m) {
  return m->DonneCategorie() == 35 && (m->AInfoFlexionSauf(1677) || m->AInfoFlexionSauf(1862));
}
bool EstAdverbeOuNegatifOuIndefiniSansQue(Mot* m) {
  // Categories 35 and 21 pass unconditionally; only category 131 depends on what follows, and a
  // category 170 reading to its right rules it out.
  return m->EstCategorie(35) || m->EstCategorie(21) ||
         (m->EstCategorie(131) && !ADroite(m, [](Mot* a) { return a->EstCategorie(170); }));
}
bool EstAdverbeSansVoisinCompatible(Mot* m) {
  return !Origine1A5(m) && !m->EstFormeCompatibleVoisine() && (m->EstCategorie(35) || m->EstCategorie(38));
}
bool EstAdverbeTrait1451OuTrait1037(Mot* m) {
  if (!m->EstCategorie(35)) return false;
  // A locution with trait 1451 is not refused outright: it can still pass through the next return,
  // if the setting differs from 2 and it has trait 1037 without 1036.
  if (m->ATrait(1451) && !m->EstLocution()) return true;
  return DonneReglageHabilete(m->DonneContextePerso()) != 2 && m->ATrait(1037) && !m->ATrait(1036);
}
bool EstAdverbeProbableOuAuxiliaire(Mot* m) {
  // The two branches have separate conditions. Category 35 needs a probable reading without trait
  // 1226, while category 206 needs neither and is only held back by an origin of 1 to 5.
  return (m->EstCategorie(35) && EstLectureProbable(m) && !m->ATrait(1226)) ||
         (m->EstCategorie(206) && !m->EstOrigineEntre1Et5(true));
}
bool EstAdverbeNegatifProbableDevantParticipe(Mot* m) {
  if (!m->EstCategorie(21) || m->EstLocution() || !EstLectureProbable(m)) return false;
  // The inner search starts from the participle d, not from m. A form that can also be read as a
  // singular verb of class 1 with mode bit 1 and tense bit 1 does not count as a participle here.
  return ADroite(m, [](Mot* d) {
    return (d->EstCategorie(205) || d->EstCategorie(207)) &&
           !d->TrouveMotSelon(EstVerbeFiltreClasse1EtModesBit1EtTempsBit1EtSingulier, false, false);
  });
}
bool EstMotMemeOuAussiSuiviDeQue(Mot* m) {
  return (m->EstMotFixe(378) || m->EstMotFixe(296)) && ADroite(m, [](Mot* a) { return a->EstCategorie(170); });
}

// ---- Conjunctions ----

bool EstConjonction157SansBarreOblique(Mot* m) { return m->EstCategorie(157) && !m->FormeCanoniqueContientCar(u'/'); }
bool EstCategConjonctionCoordonnante(Mot* m) { return CategorieCoordonnante(m->DonneCategorie()); }
bool EstConjonctionCoordonnanteEnDebutDePhrase(Mot* m) {
  return CategorieCoordonnante(m->DonneCategorie()) && m->EstEnDebutDePhrase(false);
}

// ---- Auxiliaries, verb forms, numbers ----

bool PrendAuxiliaireEtre(const Mot* m) { return (m->ATrait(2665) && !m->ATrait(2671)) || m->ATrait(2666); }
bool EstAuxiliaireEtreDrapeau4(Mot* m) {
  return m->EstCategorie(206) && m->EstMotFixe(1671) && (m->TesteDrapeauMorpho4() || m->EstDrapeauAccord4());
}
bool EstTemps8Mode1Personne4Singulier(Mot* m) {
  // All four masks are compared whole, so a form shared between persons, for instance a person
  // mask of 5 (1 | 4), is refused.
  return m->DonneTemps() == 8 && m->DonneModes() == 1 && m->DonnePersonnes() == 4 && m->DonneNombre() == 1;
}
bool EstFormeAiAieAientAiesAille(Mot* m) {
  // Whole forms are compared regardless of case, so «Aie» passes. No category is checked: any
  // reading written this way is accepted.
  for (const char* f : {"ai", "aie", "aient", "aies", "aille"})
    if (kdt::Egal(m->DonneChaineTexte(), kdt::ChaineN(f), kdt::kMalgrayCasse)) return true;
  return false;
}
bool EstMode1HorsTemps2NiTemps1Pluriel(Mot* m) {
  // Tense 2 is refused only as the whole mask, and tense bit 1 is refused only together with the
  // plural bit. With mode 1 and tense 1, number 1 gives true, while numbers 2 and 3 give false;
  // tense 3 with number 1 gives true.
  return (m->DonneModes() & 1) && m->DonneTemps() != 2 && (!(m->DonneTemps() & 1) || !(m->DonneNombre() & 2));
}
bool EstNombreDrapeau9EnDebutDePhrase(Mot* m) {
  return m->EstCategorie(69) && m->EstDrapeau9() && !m->EstLocution() && m->EstEnDebutDePhrase(false);
}
bool EstNomInfo1717ProbableOuVirguleOuConjonction(Mot* m) {
  // Only the noun has to be probable; a comma (184) or a conjunction passes whatever its
  // likelihood.
  return (m->EstCategorie(45) && m->DonneInfoFlexion(1717) && EstLectureProbable(m)) || m->EstCategorie(184) ||
         EstCategConjonctionParmi8(m);
}
bool EstNombreSuiviDeNom1717OuSeparateur(Mot* m) {
  return (m->EstCategorie(71) || m->EstCategorie(69)) && ADroite(m, EstNomInfo1717ProbableOuVirguleOuConjonction);
}
bool EstNombreSuiviDeSeparateurOuTrait3737SansNom(Mot* m) {
  // The second branch is open to a reading of any category, not just numbers, as long as it has
  // trait 3737 and no noun is found to its right.
  return EstNombreSuiviDeNom1717OuSeparateur(m) ||
         (m->ATrait(3737) && !ADroite(m, [](Mot* a) { return a->EstCategorie(45); }));
}
bool EstNombreSuiviDeSeparateurOuVerbeMode16(Mot* m) {
  // The second branch has nothing to do with numbers: it lets in an infinitive (mode bit 16) of
  // category 151 or 206.
  return EstNombreSuiviDeNom1717OuSeparateur(m) ||
         ((m->EstCategorie(151) || m->EstCategorie(206)) && (m->DonneModes() & 16));
}

// ---- Determiners ----

bool EstDeterminant55Trait1081NegatifOuTrait1421(Mot* m) {
  // Trait 1081 counts only together with category 55, whereas category 21 or trait 1421 is enough
  // alone.
  return (m->EstCategorie(55) && m->ATrait(1081)) || m->EstCategorie(21) || m->ATrait(1421);
}
bool EstPrepositionProbableOuTrait1064MasculinSingulier(Mot* m) {
  // Probability and origin are required of the preposition only. The trait 1064 branch checks
  // neither, but wants exactly masculine singular, so a gender mask of 3 fails.
  return (EstPrepositionSimple(m) && EstLectureProbable(m) && !m->EstOrigineEntre1Et6(false)) ||
         (m->ATrait(1064) && m->DonneNombre() == 1 && m->DonneGenre() == 1);
}

// ---- Text forms, trait values ----

bool EstForme(Mot* m) { return m->EstChaine(kdt::ChaineN("la")); }
bool EstLocutionOuAvecApostrophe(Mot* m) {
  // Both the typographic apostrophe (U+2019) and the straight one are looked for, since they are
  // different characters and a search for one would miss the other.
  return m->EstLocution() || m->FormeCanoniqueContientCar(u'\u2019') || m->FormeCanoniqueContientCar(u'\'');
}
bool EstTrait118SansValeur(Mot* m) { return TraitSansTexte(m, 118); }
// Each trait is judged separately: trait 139 with text does not stop trait 3695 without text from
// giving true.
bool EstTrait139Ou3695SansValeur(Mot* m) { return TraitSansTexte(m, 139) || TraitSansTexte(m, 3695); }
bool EstTrait4015EtCompose(Mot* m) { return m->ATrait(4015) && EstCompose(m); }
bool EstTrait2532Plein(Mot* m) { return m->ATrait(2532) && m->DonnePoidsTrait(2532) == 128; }
bool EstInfoFlexion1674(Mot* m) { return m->AInfoFlexionSauf(1674); }
bool EstInfoFlexion1674EtCasseBit2(Mot* m) { return m->DonneInfoFlexion(1674) && (m->DonneEtatCasse() & 2); }
bool EstInfoFlexion1674DetailleeSaufMotA(Mot* m) {
  // For fixed word 593 the inflection information is not sufficient and case bit 2 is needed as
  // well. For other words the first test decides alone.
  return m->AInfoFlexionSauf(1674) && (EstInfoFlexion1674EtCasseBit2(m) || !m->EstMotFixe(593));
}
bool EstOrigine6OuDrapeauLexieAvecAttribut(Mot* m) {
  // ATraitLexical25 is a veto on both ways in, and an attribute byte of 0 means false even when
  // the origin or the lexeme flag matches.
  return (m->EstOrigine6(false) || m->ADrapeauLexie()) && !m->ATraitLexical25() && m->DonneAttributOctet() != 0;
}
// The list belongs to the verb and is searched by m's word number. A null verb is allowed and
// gives false.
bool EstDansListe2420DuVerbe(Mot* m, Mot* verbe) { return verbe && verbe->AMotCoocRelation1(m->DonneNoMot()); }
bool EstMotEnTeteDeSegment(Mot* m) { return m->EstEnTete(); }
bool EstMotGenreAudible(Mot* m) { return m->EstGenreAudible(); }
bool EstMotCompose(Mot* m) { return EstCompose(m); }

// ---- Verb forms ----

bool EstInfinitifPremierGroupe(Mot* m) {
  return m->EstCategorie(151) && (m->DonneModes() & 16) && EstVerbePremierGroupe(m);
}
bool EstInfinitifPremierGroupeSaufOrigine1A5(Mot* m) {
  return EstInfinitifPremierGroupe(m) && !m->EstOrigineEntre1Et5(true);
}
bool EstVerbeFiltreFormePremierePersonnePluriel(Mot* m) {
  if (!m->EstCategorie151Ou206Filtre()) return false;
  // The exact masks are tried first because they cost no conjugation. A reading with merged
  // persons (mask 3 = 1 | 2) fails them but still passes if its first-person plural is spelled
  // like the word. The verb filter above must stay: AFormePour answers true for readings that are
  // not verbal.
  return (m->DonneNombre() == 2 && m->DonnePersonnes() == 1) || AFormePour(m, m->DonneTemps(), m->DonneModes(), 1, 2);
}
bool EstVerbeFiltreFormeDeuxiemePersonnePluriel(Mot* m) {
  if (!m->EstCategorie151Ou206Filtre()) return false;
  return (m->DonneNombre() == 2 && m->DonnePersonnes() == 2) || AFormePour(m, m->DonneTemps(), m->DonneModes(), 2, 2);
}
bool EstVerbeDeuxiemePersonnePlurielApresClitiques(Mot* m) {
  // The recursion ends on the verb. For «ne le dites», «dites» passes directly, so «le» passes,
  // and therefore «ne» passes. Each step moves to the right, and a clitic with no accepted reading
  // after it gives false.
  if (EstVerbeFiltreFormeDeuxiemePersonnePluriel(m)) return true;
  return (m->EstCategorie108Ou146A150() || m->EstCategorie(20)) &&
         ADroite(m, EstVerbeDeuxiemePersonnePlurielApresClitiques);
}
bool EstVerbePremierGroupePresentSingulier2Ou3(Mot* m) {
  // Tense and number are whole masks, while mode needs only its bit. Person is 2 exactly or any
  // mask with bit 4: 5 (1 | 4) passes, 3 (1 | 2) does not.
  return m->EstCategorie(151) && EstVerbePremierGroupe(m) && m->DonneTemps() == 1 && (m->DonneModes() & 1) &&
         m->DonneNombre() == 1 && (m->DonnePersonnes() == 2 || (m->DonnePersonnes() & 4));
}
bool EstVerbeTroisiemePersonneProbable(Mot* m) {
  if (EstVerbeEtPersonnesBit4Probable(m)) return true;
  // This fallback catches a verb whose mask lacks the third person although its third-person form,
  // in the same tense, mode and number, is spelled identically. First-group verbs are kept out of
  // it and have to pass the direct test above.
  return m->EstCategorie151Ou206Filtre() && !m->EstLexieDrapeau3() && EstLectureProbable(m) &&
         !EstVerbePremierGroupe(m) && AFormePour(m, m->DonneTemps(), m->DonneModes(), 4, m->DonneNombre());
}

// ---- The verb's co-occurrence expectations ----

namespace {
// Stops at the first kind that matches. The order of the list affects only the cost, because each
// kind tried walks through the verb's conditions again.
bool ConditionParmi(const Mot* m, std::uint16_t code, std::initializer_list<int> genres) {
  for (int g : genres)
    if (AConditionCooc(m, g, code)) return true;
  return false;
}
bool SansOrigine1A6(const Mot* m) { return !m->EstOrigineEntre1Et6(false); }
}  // namespace

bool EstParticipeOuVerbeProbableAvecCooc2529(Mot* m) {
  return EstParticipeOuVerbeProbable(m) && SansOrigine1A6(m) && ConditionParmi(m, 2529, {1, 3, 7, 8, 2});
}
bool EstParticipeOuVerbeProbableAvecCooc2532(Mot* m) {
  return EstParticipeOuVerbeProbable(m) && SansOrigine1A6(m) && ConditionParmi(m, 2532, {1, 4, 7, 8, 2});
}
// There is no verb test here, unlike the two predicates above, but AConditionCooc itself refuses
// readings outside categories 151 and 204 to 208.
bool EstMotAvecCooc2532Type1Ou7(Mot* m) { return SansOrigine1A6(m) && ConditionParmi(m, 2532, {1, 7}); }
bool EstMotAvecCooc2536(Mot* m) { return SansOrigine1A6(m) && ConditionParmi(m, 2536, {1, 4, 8, 2, 6}); }
bool EstMotAvecCooc2537(Mot* m) { return SansOrigine1A6(m) && ConditionParmi(m, 2537, {1, 4, 8, 2, 6}); }
bool EstMotAvecCooc2525Sans2612(Mot* m) {
  // A condition with code 2612 of kind 1 or 9 is a veto and is checked first: it gives false even
  // if a 2525 condition would match.
  return SansOrigine1A6(m) && !ConditionParmi(m, 2612, {1, 9}) && ConditionParmi(m, 2525, {1, 10, 7, 8});
}

// ---- «que» and «même» ----

bool EstAutreLectureMemeApresDeterminant1066(Mot* m) {
  return m->TrouveMotSelon([](Mot* a) { return a->EstMotFixe(146); }, false, false) &&
         AGauche(m, [](Mot* a) { return a->EstCategorie(53) && a->ATrait(1066); });
}
bool EstCategQueQuiOuIntroducteurAvecTrait(Mot* m) {
  const typCateg c = m->DonneCategorie();
  // Categories 170 and 128 need no trait. The conjunctions and introducing words handled below
  // must have at least one of the listed traits.
  if (m->EstCategorie(170) || m->EstCategorie(128)) return true;
  if (!EstCategorieConjonction(c) && !EstCategorieMotIntroducteur(c)) return false;
  for (typTrait t : {2339, 2340, 2341, 2342, 2335, 2350, 2351, 2352, 2336, 2343})
    if (m->ATrait(t)) return true;
  return false;
}
bool EstQueDeQuEstCeQueCEstQue(Mot* m) {
  if (!m->EstCategorie(170)) return false;
  // The sequence is walked backwards, each search starting from the reading found before it:
  // «que», then the form of «être», then a category 122 reading, then fixed word 1479. A missing
  // link leaves a null pointer and the answer is false.
  Mot* est = AGauche(m, EstMotEtreVEtPersonnesEgal4EtNombreEgal1EtModesEgal1EtTempsEgal1);
  Mot* ce = est ? AGauche(est, [](Mot* a) { return a->EstCategorie(122); }) : nullptr;
  return ce && AGauche(ce, [](Mot* a) { return a->EstMotFixe(1479); });
}

bool Mot::EstMotNousMemeOuNsMeme() { return EstMotFixe(MotFixeNousMeme) || EstMotFixe(MotFixeNsMeme); }
bool Mot::EstMotVousMemeOuVsMeme() { return EstMotFixe(MotFixeVousMeme) || EstMotFixe(MotFixeVsMeme); }

// The lexeme is neither singular-only nor plural-only; for a verb reading,
// its agreeing forms; false without morphology.
bool Mot::EstVariableEnNombre() const { return VarieEnNombre(); }

// The length test keeps a lone hyphen from counting as a compound.
bool EstCompose(const Mot* m) { return m->DonneFormeCanonique().Longueur() > 1 && m->FormeCanoniqueContientCar(u'-'); }

bool AFormePour(const Mot* m, std::uint8_t temps, std::uint8_t modes, std::uint8_t personnes, std::uint8_t nombre) {
  // A reading that is not verbal has nothing to conjugate and is accepted, the opposite of the
  // default in AConditionCooc. Callers that need a verb must check it themselves.
  if (!m->EstCategorie151Ou204A208()) return true;
  kdt::ChaineN forme;
  // Conjugue takes the mode before the tense, whereas this function takes the tense first; both
  // are plain integers, so a swap would compile. A form that cannot be built gives false.
  if (!m->Conjugue(forme, modes, temps, personnes, m->DonneGenreMorpho(), nombre, 0)) return false;
  return kdt::Egal(forme, m->DonneChaine(), kdt::kMalgrayCasse);
}

bool AConditionCooc(const Mot* m, int genre, std::uint16_t code) {
  if (!m->EstCategorie151Ou204A208()) return false;
  const CoocDico* d = m->DonneCoocDico();
  if (!d) return false;
  // One matching condition is enough; a dictionary entry with no conditions gives false, like a
  // missing one.
  for (std::size_t i = 0; i < d->NbConditions(); ++i)
    if (d->VerifieCondition(nullptr, i, genre, code, false, nullptr, nullptr, true, false, false, false)) return true;
  return false;
}

bool AEmploiReflechi(const Mot* m) { return m->ATrait(2671) || AConditionCooc(m, 5, 2454); }

// ---- Nouns that combine with «voie», «voix», «fond» ----

bool EstNomCombinableAvecVoie(Mot* m) {
  // Here the fixed word's table is asked about the noun, with relation 269. The combinations
  // dictionary is consulted only if that table says no.
  return m->EstCategorie(45) &&
         (MotFixeATraitEtenduPour(m, 1351, 269) || EstCombinaisonConnueDeMotFixe(m, 1351, 45, 92));
}
bool EstNomCombinableAvecVoix(Mot* m) {
  return m->EstCategorie(45) &&
         (MotFixeATraitEtenduPour(m, 1352, 269) || EstCombinaisonConnueDeMotFixe(m, 1352, 45, 92));
}
bool EstNomCombinableAvecFond(Mot* m) {
  // Unlike the two predicates above, the noun's own table is asked about the fixed word, and with
  // relation 267 rather than 269.
  return m->EstCategorie(45) && (ATraitEtenduPour(m, 963, 267) || EstCombinaisonConnueAvecCopie(m, 963, 45, 92));
}

bool EstTrait1213(Mot* m) { return m->ATrait(1213); }
bool EstTrait1225(Mot* m) { return m->ATrait(1225); }
bool EstTrait1043(Mot* m) { return m->ATrait(1043); }
bool EstTrait3954(Mot* m) { return m->ATrait(3954); }

// The verb-lexeme code (Mot::DonneCodeLexieVerbe) is the verb's class code.
bool EstVerbeFiltreClasse1EtModesBit1EtTempsBit1EtSingulier(Mot* m) {
  // Mode and tense need only their bit 1, but the number must be exactly 1: a form that is both
  // singular and plural (mask 3) is refused.
  return m->EstCategorie151Ou206Filtre() && m->DonneCodeLexieVerbe() == 1 && (m->DonneModes() & 1) &&
         (m->DonneTemps() & 1) && m->DonneNombre() == 1;
}

// ---- Nouns governed by the preposition before them ----

bool EstNomApresPrepositionRegie(Mot* m) {
  if (!m->EstCategorie(45) || m->EstOrigineEntre1Et5(false)) return false;
  // The search result may be null, so it has to be tested before AConstructionAvec is given the
  // preposition to check against this noun.
  Mot* preposition = AGauche(m, EstPrepositionSimple);
  return preposition && AConstructionAvec(preposition, 0, m, true, 5, 2612);
}
bool EstNomApresPrepositionRegieSaufFormeCompatibleVoisine(Mot* m) {
  return m->EstCategorie(45) && !m->EstFormeCompatibleVoisine() && EstNomApresPrepositionRegie(m);
}
bool EstNomProbableApresEn(Mot* m) {
  if (!EstNomProbable(m)) return false;
  Mot* en = AGauche(m, EstMotEnPrep);
  // Same check as for the other prepositions, with 4129 in place of 0 and 0 in place of 5. The
  // noun must also be probable, which EstNomApresPrepositionRegie does not ask.
  return en && AConstructionAvec(en, 4129, m, true, 0, 2612);
}
