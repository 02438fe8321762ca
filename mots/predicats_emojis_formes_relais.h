// Emoji, text-form, trait-value and forwarding predicates: word predicates of the shared predicate
// library (plain functions of a reading, handed to the word searches or called directly). None has
// an effect; any thread that owns the readings.
#pragma once

#include <cstdint>

class ContextePerso;
class Mot;

// the form equals "la" (Mot::EstChaine)
bool EstForme(Mot* m);
// Mot::EstLocution, or the canonical text contains U+2019, or it contains U+0027
bool EstLocutionOuAvecApostrophe(Mot* m);
// fixed word 1212 («pour cent») or 1214 («pour mille»); or trait 1336 and Mot::EstLocution
bool EstMotPourCentOuPourMilleOuLocutionTrait1336(Mot* m);
// trait 118 present and the text of its value empty
bool EstTrait118SansValeur(Mot* m);
// trait 139 present with an empty text value; or else trait 3695 present with an empty text value
bool EstTrait139Ou3695SansValeur(Mot* m);
// traits 1280 and 1289
bool EstTrait1280EtTrait1289(Mot* m);
// traits 1421 and 1419
bool EstTrait1421EtTrait1419(Mot* m);
// trait 4015 and Mot::EstCompose
bool EstTrait4015EtCompose(Mot* m);
// trait 2532 and Mot::DonnePoidsTrait of 2532 exactly 128
bool EstTrait2532Plein(Mot* m);
// the trait in the name
bool EstTrait1213(Mot* m);
bool EstTrait1225(Mot* m);
bool EstTrait1043(Mot* m);
bool EstTrait3954(Mot* m);
// A reading and a combination trait code, as EstTraitEtenduSelonRecord reads them.
struct RecordTraitEtendu {
  const Mot* lecture;
  std::uint16_t trait;
};
// The word's lexeme has its extra table, the word has the record's trait and
// its table lists the record's reading under it (Mot::ATraitEtendu); `valeur`,
// when given, is set when that entry carries the sub-trait.
bool EstTraitEtenduSelonRecord(const Mot* m, bool* valeur, const RecordTraitEtendu& record);
// inflection information 1641 (Mot::DonneInfoFlexion)
bool EstInfoFlexion1641(Mot* m);
// inflection information 1668 (Mot::DonneInfoFlexion)
bool EstInfoFlexion1668(Mot* m);
// information 1674 (Mot::AInfoFlexionSauf)
bool EstInfoFlexion1674(Mot* m);
// inflection information 1674 (Mot::DonneInfoFlexion) and case pattern with bit 2
bool EstInfoFlexion1674EtCasseBit2(Mot* m);
// information 1674 (Mot::AInfoFlexionSauf), and either inflection information 1674 …
bool EstInfoFlexion1674DetailleeSaufMotA(Mot* m);
// not Mot::EstLexieDrapeau3, not EstLectureDouteuse, percentage byte above 77
bool EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuse(Mot* m);
// the same and not origin 1–5 (lenient)
bool EstPourcentageSup77SaufLexieDrapeau3NiLectureDouteuseNiOrigine1A5(Mot* m);
// EstLectureDouteuse, or else trait 1226
bool EstLectureDouteuseOuTrait1226(Mot* m);
// EstLectureDouteuse, or trait 1226, or a percentage byte of at most 109
bool EstPasPourcentageSup109OuTrait1226OuLectureDouteuse(Mot* m);
// (Mot::EstOrigine6 lenient, or else Mot::ADrapeauLexie), Mot::ATraitsMasque false …
bool EstOrigine6OuDrapeauLexieAvecAttribut(Mot* m);
// (the word may be absent) a word is given and it is not origin 1–5 (lenient)
bool EstMotSaufOrigine1A5(Mot* m);
// (word, verb reading) Mot::ListeAttribut2420Contient of the verb reading holds for the word's dictionary number …
bool EstDansListe2420DuVerbe(Mot* m, Mot* verbe);
// Mot::EstDrapeauMorpho2
bool EstDrapeauMorpho2(Mot* m);
// Mot::ATraitsMasqueA
bool EstTraitsMasqueA(Mot* m);
// Mot::ATraitsMasqueC
bool EstTraitsMasqueC(Mot* m);
// Mot::CommenceParMajuscule
bool EstCommenceParMajuscule(Mot* m);
// Mot::TexteCommenceParMajuscule
bool EstTexteCommenceParMajuscule(Mot* m);
// Mot::EstEnTeteDeSegment
bool EstMotEnTeteDeSegment(Mot* m);
// Mot::EstGenreAudible
bool EstMotGenreAudible(Mot* m);
// Mot::ExigeElision
bool EstMotExigeElision(Mot* m);
// Mot::EstCompose
bool EstMotCompose(Mot* m);
// Mot::EstLocution
bool EstMotLocution(Mot* m);
// Mot::EstMajusculeFautive with both flags off
bool EstAvecMajusculeSignificative(Mot* m);
// Mot::AAttributStyle2
bool EstAvecAttributStyle2(Mot* m);
// Mot::AAttributStyle3
bool EstAvecAttributStyle3(Mot* m);
// Mot::AAttributStyle2, or else Mot::AAttributStyle3
bool EstAvecAttributStyle2Ou3(Mot* m);
// The word is «nous» or «ns» (every fixed word of these forms)
bool EstNous(Mot* m);
// The word is «vous» or «vs» (every fixed word of these forms)
bool EstVous(Mot* m);
// Mot::EstPronomNous, or else Mot::EstPronomVous
bool EstNousOuVous(Mot* m);
// Mot::EstPronomNous and Mot::TesteDrapeauMorpho4 false
bool EstNousSansDrapeauMorpho4(Mot* m);
// Mot::EstPronomNous; otherwise, for a reading that passes Mot::EstCategorie108Ou146A150 or is fixed word 385 …
bool EstNousOuNegationAvantNous(Mot* m);
