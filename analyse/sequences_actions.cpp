/*
 * Each action writes inflection fields straight into the reading it receives and returns true,
 * even when it finds nothing to agree with. Most finite forms go through one helper that sets
 * mode, tense, persons and number; past participles of category 205 go through another that also
 * sets gender and category. Three kinds of action look at neighbouring words first: the reflexive
 * present, the participle after a plural noun, and the agreement with a subject after the verb.
 * The reading must be non-null, since it is dereferenced without a test.
 */
#include "analyse/sequences_actions.h"

#include "analyse/sequences_predicats.h"
#include "analyse/sequences_predicats_casse_verbes.h"
#include "mots/predicats_noms.h"
#include "mots/mot.h"

namespace {

// Mode, tense, persons, then number.
bool Flechis(Mot* m, unsigned modes, unsigned temps, unsigned personnes, std::uint8_t nombre) {
  // Modes, tenses and persons are bit masks, so one call can leave several values open. Persons
  // are 1, 2 and 4 for first, second and third: 5 means first or third, 7 all three. Number is 1
  // for singular, 2 for plural, 3 for both.
  m->MetsModes(modes);
  m->MetsTemps(temps);
  m->MetsPersonnes(personnes);
  m->MetsNombre(nombre);
  return true;
}

// The present indicative of `personnes` and `nombre`, read as the auxiliary.
bool MetsIndPresAuxiliaire(Mot* m, std::uint8_t personnes, std::uint8_t nombre) {
  Flechis(m, 1, 1, personnes, nombre);
  m->MetsCategorie(206);
  return true;
}

// Bits 30-31 of the first flag word become 1 (bits 26-27 cleared) when they were 0.
void UnBlancApresSiAucun(Mot* m) {
  if (m->DonneDrapeauxMorpho30() == 0) m->MetsEspaceApres(1, 0);
}

bool ParticipePasse(Mot* m, std::uint8_t genre) {
  // Tense and persons go to 0, as a participle has neither here. Category 205 comes last; a caller
  // wanting another one overwrites it afterwards.
  m->MetsModes(64);
  m->MetsTemps(0);
  m->MetsPersonnes(0);
  m->MetsNombre(1);
  m->MetsGenre(genre);
  m->MetsCategorie(205);
  return true;
}

}  // namespace

// The comma runs the setter for its effect, then yields true.
bool MetsDrapeauEtendu4(Mot* m) { return m->MetsTraitSyntaxique(4), true; }
bool MetsDrapeauEtendu48(Mot* m) { return m->MetsTraitSyntaxique(48), true; }
bool MetsDrapeauEtendu57(Mot* m) { return m->MetsTraitSyntaxique(57), true; }
bool MetsDrapeauEtendu93(Mot* m) { return m->MetsTraitSyntaxique(93), true; }

bool MetsDrapeauMorpho2SansDrapeaux30(Mot* m) {
  m->MetsDrapeauMorpho2(true);
  // The elision flag goes with zero blanks after the word; the actions that clear the flag through
  // `UnBlancApresSiAucun` restore one.
  m->MetsEspaceApres(0, 0);
  return true;
}

bool MetsFemSgDrapeauMorpho2(Mot* m) {
  m->MetsDrapeauMorpho2(true);
  m->MetsEspaceApres(0, 0);
  m->MetsGenre(2);
  m->MetsNombre(1);
  return true;
}

bool MetsMascDrapeauxMorpho2EtAccord2(Mot* m) {
  m->MetsDrapeauAccord2(true);
  m->MetsDrapeauMorpho2(true);
  m->MetsGenre(1);
  return true;
}

bool MetsFemSaufNom(Mot* m) {
  if (m->DonneCategorie() != 45) m->MetsGenre(2);
  return true;
}

bool MetsFemSg(Mot* m) {
  m->MetsGenre(2);
  m->MetsNombre(1);
  return true;
}

bool MetsFemSgSansDrapeauMorpho2(Mot* m) {
  m->MetsGenre(2);
  m->MetsNombre(1);
  m->MetsDrapeauMorpho2(false);
  return true;
}

// 10 is 2 | 8, subjunctive or imperative; likewise 3 further down is 1 | 2, indicative or
// subjunctive.
bool MetsSubjImperPres2Sg(Mot* m) { return Flechis(m, 10, 1, 2, 1); }
bool MetsPluriel(Mot* m) { return m->MetsNombre(2), true; }
bool MetsImperPres2Sg(Mot* m) { return Flechis(m, 8, 1, 2, 1); }
bool MetsIndImparf3Sg(Mot* m) { return Flechis(m, 1, 2, 4, 1); }
bool MetsImperPres2Pl(Mot* m) { return Flechis(m, 8, 1, 2, 2); }
bool MetsIndSubjPres3Pl(Mot* m) { return Flechis(m, 3, 1, 4, 2); }
bool MetsIndPasseSimple1Sg(Mot* m) { return Flechis(m, 1, 8, 1, 1); }
bool MetsIndPres123Sg(Mot* m) { return Flechis(m, 1, 1, 7, 1); }
bool MetsIndPres12Sg(Mot* m) { return Flechis(m, 1, 1, 3, 1); }
bool MetsIndPres1Sg(Mot* m) { return Flechis(m, 1, 1, 1, 1); }
bool MetsIndPres2Pl(Mot* m) { return Flechis(m, 1, 1, 2, 2); }
bool MetsIndPres12Pl(Mot* m) { return Flechis(m, 1, 1, 3, 2); }
bool MetsIndPres3Pl(Mot* m) { return Flechis(m, 1, 1, 4, 2); }

bool MetsIndPres3PlAuxiliaire(Mot* m) { return MetsIndPresAuxiliaire(m, 4, 2); }

bool MetsIndPres3Sg(Mot* m) { return Flechis(m, 1, 1, 4, 1); }

bool MetsIndPres3SgAuxiliaire(Mot* m) { return MetsIndPresAuxiliaire(m, 4, 1); }
bool MetsIndPres2SgAuxiliaire(Mot* m) { return MetsIndPresAuxiliaire(m, 2, 1); }
bool MetsIndPres1SgAuxiliaire(Mot* m) { return MetsIndPresAuxiliaire(m, 1, 1); }

bool MetsIndPres3SgPrecision25(Mot* m) {
  MetsIndPres3Sg(m);
  m->MetsPrecisionOrigine(25);
  return true;
}

bool MetsIndPres3SgPrecision11(Mot* m) {
  MetsIndPres3Sg(m);
  m->MetsPrecisionOrigine(11);
  return true;
}

bool MetsIndPres3SgPrecision11Drapeau48(Mot* m) {
  MetsIndPres3SgPrecision11(m);
  m->MetsTraitSyntaxique(48);
  return true;
}

// Persons 7 and number 3 leave both open, so the infinitive is tied to no subject.
bool MetsInfinitif(Mot* m) { return Flechis(m, 16, 1, 7, 3); }

bool MetsInfinitifDrapeau81(Mot* m) {
  m->MetsTraitSyntaxique(81);
  return MetsInfinitif(m);
}

bool MetsIndPresSelonPronomReflechi(Mot* m) {
  m->MetsModes(1);
  m->MetsTemps(1);
  Mot* pronom = m->TrouveMotAGauche(&EstCategPronomPersonnel108, false, true);
  // Person and number keep their earlier values here, as they do for a pronoun that is none of the
  // three below.
  if (!pronom) return true;
  if (pronom->EstMotFixe(450)) {  // «me»
    m->MetsPersonnes(1);
    m->MetsNombre(1);
  } else if (pronom->EstMotFixe(455)) {  // «te»
    m->MetsPersonnes(2);
    m->MetsNombre(1);
  } else if (pronom->EstMotFixe(454)) {  // «se»
    m->MetsPersonnes(4);
    // «se» serves both numbers, so the subject pronoun decides. A found word of number 2 gives
    // person 4, number 2; a missing one, or any other number, gives person 4, number 1.
    const Mot* il = pronom->ChercheMotAGauche(&EstMotIl, true, 2);
    m->MetsNombre(il && il->DonneNombre() == 2 ? 2 : 1);
  }
  return true;
}

bool MetsMascPl(Mot* m) {
  m->MetsGenre(1);
  m->MetsNombre(2);
  return true;
}

bool MetsMascSg(Mot* m) {
  m->MetsGenre(1);
  m->MetsNombre(1);
  return true;
}

bool MetsMascSgSansDrapeauMorpho2(Mot* m) {
  m->MetsGenre(1);
  m->MetsNombre(1);
  m->MetsDrapeauMorpho2(false);
  UnBlancApresSiAucun(m);
  return true;
}

bool EffaceDrapeauMorpho2(Mot* m) {
  m->MetsDrapeauMorpho2(false);
  UnBlancApresSiAucun(m);
  return true;
}

bool MetsParticipePasse208MascSg(Mot* m) {
  // The category is set before the morphology, unlike in `ParticipePasse`, so this cannot be
  // replaced by that helper plus a category change without altering the order of calls.
  m->MetsCategorie(208);
  m->MetsModes(64);
  m->MetsTemps(0);
  m->MetsPersonnes(0);
  m->MetsNombre(1);
  m->MetsGenre(1);
  return true;
}

bool MetsParticipePasse205FemSg(Mot* m) { return ParticipePasse(m, 2); }
bool MetsParticipePasse205MascSg(Mot* m) { return ParticipePasse(m, 1); }

// Heuristic of ours: the participle right after a plural noun is its epithet,
// in its gender and number («les dommages du à l'usure»: «dus»).
bool MetsParticipePasseSelonNomAvant(Mot* m, std::uint16_t categorie) {
  // Masculine singular is the default that stays when no plural noun is found.
  ParticipePasse(m, 1);
  m->MetsCategorie(categorie);
  // The number must be exactly 2: a noun whose number is open (3) does not count as plural.
  if (const Mot* nom = m->TrouveMotAGauche([](Mot* x) { return x->EstCategorie(45) && x->DonneNombre() == 2; },
                                           false, true)) {
    m->MetsNombre(2);
    // Anything but a plain feminine becomes masculine, including a noun of both genders (3).
    m->MetsGenre(nom->DonneGenre() == 2 ? 2 : 1);
  }
  return true;
}
bool MetsParticipePasse205SelonNomAvant(Mot* m) { return MetsParticipePasseSelonNomAvant(m, 205); }
bool MetsParticipePasse208SelonNomAvant(Mot* m) { return MetsParticipePasseSelonNomAvant(m, 208); }
// Only the mode is set; the other fields are left to the reading.
bool MetsParticipePresent(Mot* m) { return m->MetsModes(32), true; }

bool MetsPlurielMascFem(Mot* m) {
  m->MetsNombre(2);
  // 3 is 1 | 2, both genders.
  m->MetsGenre(3);
  return true;
}

bool MetsSubjImparf3Sg(Mot* m) { return Flechis(m, 2, 2, 4, 1); }
bool MetsSubjPres13Sg(Mot* m) { return Flechis(m, 2, 1, 5, 1); }
bool MetsSubjPres2Sg(Mot* m) { return Flechis(m, 2, 1, 2, 1); }

bool MetsSubjPres2SgDrapeau64(Mot* m) {
  // Persons come before mode and tense here, the reverse of `Flechis`; the next action keeps the
  // same order.
  m->MetsPersonnes(2);
  m->MetsModes(2);
  m->MetsTemps(1);
  m->MetsNombre(1);
  m->MetsTraitSyntaxique(64);
  return true;
}

bool MetsSubjPres3SgDrapeaux64Et39(Mot* m) {
  m->MetsPersonnes(4);
  m->MetsModes(2);
  m->MetsTemps(1);
  m->MetsNombre(1);
  m->MetsTraitSyntaxique(64);
  m->MetsTraitSyntaxique(39);
  return true;
}

bool MetsSubjImperPres12Pl(Mot* m) { return Flechis(m, 10, 1, 3, 2); }
bool MetsSubjImperPres2Pl(Mot* m) { return Flechis(m, 10, 1, 2, 2); }
bool ActiveDrapeauMorpho4(Mot* m) { return m->MetsDrapeauMorpho4(true), true; }

bool AccordeAvecSujetApresVerbe(Mot* m) {
  // The proposal spans the first word only: the verb is past the empty token left for «que».
  const Mot* verbe = m->ChercheMotADroite(EstVerbeSubjonctifSansNomNiAdjectif, false, 2);
  if (!verbe) return true;
  const Mot* determinant = Suivant(verbe, EstDeterminantOuIndefini);
  // The noun is looked for after the determiner when there is one, otherwise after the verb. In
  // «quelles que soient vos raisons», «vos» then «raisons» give gender 2 and number 2.
  const Mot* nom = Suivant(determinant ? determinant : verbe, EstCategNom45);
  std::uint8_t genre = nom ? nom->DonneGenre() : 0, nombre = nom ? nom->DonneNombre() : 0;
  // The noun's gender counts only if it is definite (1 or 2); the determiner is the sole fallback.
  if (genre != 1 && genre != 2 && determinant) genre = determinant->DonneGenre();
  // Number has one more fallback than gender: without a determiner the verb supplies it. With a
  // determiner the verb is not consulted, even if the determiner's number is open.
  if (nombre != 1 && nombre != 2) nombre = determinant ? determinant->DonneNombre() : verbe->DonneNombre();
  // Values 0 and 3 are not written. With only a plural verb to go by, the gender stays as it was
  // and the number becomes 2.
  if (genre == 1 || genre == 2) m->MetsGenre(genre);
  if (nombre == 1 || nombre == 2) m->MetsNombre(nombre);
  return true;
}
