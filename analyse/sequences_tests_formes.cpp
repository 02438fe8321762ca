// Word tests of the sequence rules on rarer confusions: verbs, nouns and
// locutions typed for one another, read from the inflection of the word and
// its immediate neighbours.

#include "analyse/sequences_predicats.h"
#include "analyse/sequences_tests.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"

namespace {

bool EstIndPresSingulier(const Mot* m) {
  return (m->DonneModes() & 1) && (m->DonneTemps() & 1) && m->DonneNombre() == 1;
}

// «avoir» directly before the word, or before one of the `n` words on its left.
bool EstAvoirAvant(const Mot* m, int n) {
  const Mot* x = m;
  for (int i = 0; i <= n && x; ++i) {
    if (Precedent(x, EstMotAvoir)) return true;
    x = Precedent(x, Tout);
  }
  return false;
}

}  // namespace

// ---- Tests of a following word -------------------------------------------------------------

bool EstDrapeau0ApresDeterminant(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstDrapeauMorpho0() && Precedent(m, EstCategDeterminant53);
}
bool EstDrapeau0ApresJe(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstDrapeauMorpho0() && Precedent(m, EstMotJeEtDrapeauMorpho2);
}
bool EstEntenduMasculin(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstMotFixe(1660) && m->EstCategorie(208, false) && m->DonneGenre() == 1;
}
bool EstFaireInfinitifSuiviDeA(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstMotFixe(1679) || m->DonneModes() != 16 || !Suivant(m, EstCategPrepositionA)) return false;
  if (Precedent(m, EstMotAvoirSaufOrigine1A5)) return true;
  const Mot* avant = Precedent(m, Tout);
  return avant && Precedent(avant, EstMotAvoirSaufOrigine1A5);
}
bool EstMotLeSingulierSuiviDeDeterminant(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstMotFixe(626) && m->DonneNombre() == 1 && Suivant(m, EstCategDeterminant53EtTrait1066);
}
bool EstMotMieux(Mot* m, std::uint8_t*, std::uint8_t*) { return EstMotMieuxAdvCompar(m); }
// Heuristic of ours: the verb is never followed by «de» and a noun («Un peut
// de sel.»): there the proposal is certain.
bool EstPouvoirIndPres3Sg(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!m->EstMotFixe(1771) || !EstNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1(m)) return false;
  if (const Mot* de = Suivant(m, EstCategPrepositionDeSaufOrigine1A5);
      de && Suivant(de, [](Mot* x) { return x->EstCategorie(45, false) && !x->AAutreLectureDeCategorie(151); }))
    Ecris(certitude, confiance, 1, 100);
  return true;
}
bool EstPrecedeDEtreOuAvoir(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Precedent(m, EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV);
}
bool EstPrecedeDeDe(Mot* m, std::uint8_t*, std::uint8_t*) { return Precedent(m, EstCategPrepositionDeSaufOrigine1A5); }
bool EstPrecedeDeEn(Mot* m, std::uint8_t*, std::uint8_t*) { return Precedent(m, EstMotEnPrep); }
bool EstSuiviDeA(Mot* m, std::uint8_t*, std::uint8_t*) { return Suivant(m, EstCategPrepositionASaufOrigine1A6); }
bool EstSuiviDeQue(Mot* m, std::uint8_t*, std::uint8_t*) { return Suivant(m, EstCategConjonctionDeSubordinationQue); }
bool EstVoixSuiviDeDeInfinitif(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstMotFixe(1352)) return false;
  const Mot* de = Suivant(m, EstCategPrepositionDeSaufOrigine1A5);
  return de && de->ChercheMotADroite(EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5, true, 4);
}

// ---- Verbs ------------------------------------------------------------------------------------

bool TesteAffererPourAffairer(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Precedent(m, EstCategPronomPersonnel108) || Suivant(m, EstCategPronomPersonnel108);
}
bool TesteAffricherPourAfficher(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->TrouveMotAGauche(EstCategGuillemetEtLexie58, false, false) &&
      m->TrouveMotADroite(EstCategGuillemetSaufLexie58, false, false))
    return false;
  if (Suivant(m, EstCategDeterminant53))
    if (const Mot* n = Suivant(m, EstCategNom45))
      if (n->DonneInfoFlexion(1866)) return false;
  return true;
}
bool TesteAttenterPourAttendre(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  const std::uint8_t modes = m->DonneModes(), temps = m->DonneTemps();
  const bool forme = ((modes & 1) && temps == 2) || ((modes & 1) && temps == 1 && m->DonneNombre() == 2) ||
                     (modes == 2 && temps == 1) || modes == 32;
  if (!forme) return false;
  if (Suivant(m, EstCategPrepositionA) && Precedent(m, EstPronomPersonnelComplement))
    return Ecris(certitude, confiance, 1, 100);
  return Ecris(certitude, confiance, 0, 75);
}
bool TesteBatPourBas(Mot* m, std::uint8_t*, std::uint8_t*) { return Precedent(m, EstMotMettre); }
bool TesteBinerPourBien(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneNombre() != 1 || !(m->DonnePersonnes() & 2) || !(m->DonneModes() & 1) || !(m->DonneTemps() & 1))
    return false;
  if (m->EstEnDebutDePhrase(false) && (Suivant(m, EstCategAdverbe35) || Suivant(m, EstCategPrepositionA)))
    return Ecris(certitude, confiance, 1, 100);
  const ContextePerso* perso = m->DonneContextePerso();
  return Ecris(certitude, confiance, EstRegionAutreQueQuebecCanada(perso) || EstHabiletePasMaxEtOptionSansBit2(perso),
               75);
}
// Heuristic of ours: «crû» (croître, which takes no complement) after
// «avoir» and before a «que» clause or an infinitive is the participle of
// «croire»: «Il a crû que j'étais parti», «j'ai crû voir».
bool TesteCroitrePourCroire(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneChaine().Vue() != u"crû" || !EstAvoirAvant(m, 2)) return false;
  if (!Suivant(m, EstCategConjonctionDeSubordinationQue) && !Suivant(m, EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5))
    return false;
  return Ecris(certitude, confiance, 1, 100);
}
bool TesteEmprunterPourEmpreinte(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstIndPresSingulier(m) && Precedent(m, EstAdjectifOuDeterminantAvantNom);
}
namespace {

// «avoir» in a relative clause that opens the sentence («ce qu'il avait»,
// «ceux qui avaient»): that clause is the subject of the verb after it.
// The clitics and «ne» between them are passed («ce qu'il y avait»); a verb
// read as a noun too («les livres») does not count before the relative.
bool EstAvoirDeRelativeSujet(const Mot* avoir) {
  const auto clitique = [](Mot* x) { return x->EstCategorie108Ou146A150(); };
  const auto verbeSur = [](Mot* x) { return EstVerbeConjugue(x) && EstNonNulSansFormeCompatible(x); };
  const Mot* avant = avoir;
  for (int n = 0; n < 3; ++n)
    if (const Mot* c = avant->TrouveMotAGaucheSelonFonction(clitique, false, true)) avant = c;
  const Mot* relatif = Precedent(avant, EstCategPronomRelatif);
  if (!relatif)
    if (const Mot* sujet = Precedent(avant, EstCategPronomPersonnel113))
      relatif = Precedent(sujet, EstCategPronomRelatif);
  return relatif && !relatif->ChercheMotAGauche(verbeSur, false, 0);
}

}  // namespace

bool TesteEtaitPourEte(Mot* m, std::uint8_t* certitude, std::uint8_t*) {
  // Departure: every person of «était» («vous avez étaient»), not the third
  // singular alone; up to two adverbs, negative ones included, may stand after
  // «avoir» («elle a toujours était», «il n'a pas toujours était»); and not
  // after the «avoir» of a relative clause that opens the sentence, whose
  // «était» is the main verb («ce que j'ai était à lui»).
  // A proposal is no typed adverb: «à jamais» read over «a jamais». The
  // floating «tous» stands there too («vous avez tous était»).
  const auto adverbe = [](Mot* x) {
    return (EstCategAdverbe35(x) || EstCategAdverbeNegatif21(x) ||
            (x->EstCategorie(133, false) && (x->DonneNombre() & 2) && x->DonneLemme().Vue().starts_with(u"tout"))) &&
           !x->EstOrigineEntre1Et6(true);
  };
  const Mot* avoir = Precedent(m, EstMotAvoir);
  const Mot* x = m;
  for (int n = 0; n < 2 && !avoir && (x = Precedent(x, adverbe)); ++n) avoir = Precedent(x, EstMotAvoir);
  if (m->DonneModes() != 1 || m->DonneTemps() != 2 || !avoir || EstAvoirDeRelativeSujet(avoir)) return false;
  *certitude = EstHabiletePasMax(m->DonneContextePerso()) &&
               (m->ChercheMotADroite(EstCategParticipePasse205OuAuxiliaire207, false, 5) ||
                m->ChercheMotADroite(EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse, false, 5) ||
                m->ChercheMotADroite(EstVerbeOuAuxiliaireModeTempsBit16, false, 5));
  return true;
}
namespace {

bool EstPreposition(Mot* x) {
  return x->EstCategorie(4, false) || x->EstCategorie(5, false) || x->EstCategorie(6, false);
}

// A preposition with no adverb reading: no finite verb follows it.
bool EstPrepositionSeule(Mot* x) { return EstPreposition(x) && !x->AAutreLectureDeCategorie(35); }

// A preposition that may be an adverb («avec», «après») right after a finite
// verb or a past participle: a plural «être» after «joue avec» or «sont
// venus avec» would have no subject.
bool EstPrepositionApresVerbe(Mot* x) {
  return EstPreposition(x) && Precedent(x, [](Mot* v) {
           return (v->EstCategorie(151, false) && (v->DonneModes() & 1)) || v->EstCategorie(205, false);
         });
}

bool EstNomSingulier(Mot* x) { return x->EstCategorie(45, false) && (x->DonneNombre() & 1); }

// A singular noun with no reading an attribute or a verb could take.
bool EstNomSingulierSeul(Mot* x) {
  if (!EstNomSingulier(x)) return false;
  for (typCateg c : {typCateg(51), typCateg(151), typCateg(205), typCateg(35), typCateg(53)})
    if (x->AAutreLectureDeCategorie(c)) return false;
  return true;
}

bool EstQue(Mot* x) { return x->EstMotFixe(MotFixeQueConj) || x->EstMotFixe(MotFixeQuePronRel); }

// A finite verb with no noun reading («aime», not «portes»), or one right
// after a subject pronoun that opens the clause («Elle porte»): no relative
// clause then ends before the «sont» («les robes qu'elle porte sont …»).
bool EstVerbeConjugueSansNom(Mot* x) {
  if (!EstVerbeConjugue(x)) return false;
  if (!x->AAutreLectureDeCategorie(45)) return true;
  const Mot* sujet = Precedent(x, [](Mot* y) { return y->EstCategorie(113, false); });
  return sujet && !Precedent(sujet, Tout);
}

// A singular finite verb that also reads as a noun, with no determiner
// before it to make it one: «Le joueur qui tombe passe …».
bool EstVerbeConjugueSingulierHorsDeterminant(Mot* x) {
  return EstVerbe3Sg(x) && !Precedent(x, [](Mot* y) { return y->EstCategorie(53, false); });
}

// A preposition right after a noun, an adverb reading or not («partie en
// vacances avec …»): a plural «être» after it would have no subject.
bool EstPrepositionApresNom(Mot* x) {
  return EstPreposition(x) && Precedent(x, [](Mot* y) { return y->EstCategorie(45, false); });
}

// An infinitive with no noun reading («voir», not «devoir»).
bool EstInfinitifSansNom(Mot* x) {
  return x->EstCategorie(151, false) && (x->DonneModes() & 16) && !x->AAutreLectureDeCategorie(45);
}

// A singular noun, also an adjective or a verb or not, that no other word
// class reads: no attribute of a plural «être» («chien», «téléphone», not
// «mal» or «bon»).
bool EstNomSeulementSingulier(Mot* x) {
  if (!EstNomSingulier(x)) return false;
  // A noun locution stands whole («point de vue»), whatever its number.
  if (x->EstLocution()) return true;
  if (x->DonneNombre() != 1) return false;
  for (typCateg c : {typCateg(205), typCateg(35), typCateg(53)})
    if (x->AAutreLectureDeCategorie(c)) return false;
  return true;
}

}  // namespace

// «sont» typed for the possessive «son» before a singular noun: after a
// preposition («avec sont chien»), or after a participle, «que» or at the
// start of the sentence when nothing but a noun reads the next word («Il a
// perdu sont portefeuille», «plus grand que sont frère», «Sont frère est
// médecin»). Anywhere, before a singular noun that a singular finite verb
// follows: the noun is that verb's subject («et sont équipe a gagné»).
// Heuristic of ours: right after a finite verb or an infinitive, or a
// preposition after a noun, before a singular noun: that «sont» would have no
// subject («Il aime sont chien», «Tu dois voir sont médecin», «Le joueur passe
// sont tour», «partie en vacances avec sont amie»).
bool TesteSontPourSon(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonnePersonnes() != 4 || m->DonneNombre() != 2 || m->DonneModes() != 1 || m->DonneTemps() != 1) return false;
  // An adjective that is also a verb («sont chose ferme») stays, but not an
  // auxiliary («est», «a»).
  const auto auxiliaireOuVerbeSansAdjectif = [](Mot* x) {
    return EstVerbe3Sg(x) && (EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV(x) ||
                               !x->AAutreLectureDeCategorie(51));
  };
  if (const Mot* nom = Suivant(m, EstNomSingulier); nom && Suivant(nom, auxiliaireOuVerbeSansAdjectif)) return true;
  if (Precedent(m, EstPrepositionSeule) || Precedent(m, EstPrepositionApresVerbe))
    return Suivant(m, EstNomSingulier) != nullptr;
  if ((Precedent(m, EstVerbeConjugueSansNom) || Precedent(m, EstInfinitifSansNom) ||
       Precedent(m, EstVerbeConjugueSingulierHorsDeterminant) || Precedent(m, EstPrepositionApresNom)) &&
      Suivant(m, EstNomSeulementSingulier))
    return true;
  // So past the negation of that verb («Il ne trouve plus sont téléphone.»).
  if (const Mot* negation = Precedent(m, EstCategAdverbeNegatif21);
      negation && (Precedent(negation, EstVerbeConjugueSansNom) || Precedent(negation, EstInfinitifSansNom)) &&
      Suivant(m, EstNomSeulementSingulier))
    return true;
  if (!m->EstEnDebutDePhrase(false) && !Precedent(m, EstQue) &&
      !Precedent(m, [](Mot* x) { return x->EstCategorie(205, false); }))
    return false;
  return Suivant(m, EstNomSingulierSeul) != nullptr;
}
namespace {

bool EstDElide(Mot* x) { return x->EstMotFixe(MotFixeDePrep) && x->DonneChaine().Vue().size() == 2; }

// «être», or an adverb right after it («tout à fait», «bien»).
bool EstEtreOuAdverbeApresEtre(Mot* x) {
  const auto etre = [](Mot* y) { return y->EstMotFixe(MotFixeEtreV); };
  return etre(x) || (x->EstCategorie(35, false) && Precedent(x, etre));
}

// The end of the clause, or what «être d'accord» takes after it.
bool EstFinOuComplementDAccord(Mot* x) {
  return x->EstCategorie(180, false) || x->EstCategorie(184, false) || x->EstMotFixe(MotFixeAvecPrep) ||
         x->EstMotFixe(MotFixeSurPrep) || x->EstMotFixe(MotFixePourPrep) || x->EstMotFixe(MotFixeEntre);
}

}  // namespace

// «d'» then «accords» for the invariable locution «d'accord» after «être»:
// «Je suis tout à fait d'accords.», «Ils sont d'accords avec nous.». A plural
// noun group after «de» goes on («Il est question d'accords commerciaux»).
bool TesteDPourDAccord(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstDElide(m) && Precedent(m, EstEtreOuAdverbeApresEtre);
}
bool EstAccordsEnFinDeProposition(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstMotFixe(MotFixeAccord) && m->EstCategorie(45, false) && m->DonneNombre() == 2 &&
         Suivant(m, EstFinOuComplementDAccord);
}
namespace {

// A verb whose direct object is often a partitive: «faire», «manger»,
// «boire», «jouer» (of an instrument).
bool EstVerbeDuPartitif(Mot* x) {
  return (x->EstCategorie(151, false) || x->EstCategorie(205, false) || x->EstCategorie(208, false)) &&
         (x->EstMotFixe(MotFixeFaireV) || x->EstMotFixe(MotFixeManger) || x->EstMotFixe(MotFixeBoire) ||
          x->EstMotFixe(MotFixeJouer));
}

// A masculine singular common noun in lower case, before a consonant, that
// no determiner, pronoun, adjective or adverb reads, nor starts a locution
// («de temps en temps», «de jour en jour»).
bool EstNomMasculinSingulierNu(Mot* x) {
  if (!x->EstCategorie(45, false) || x->DonneNombre() != 1 || x->DonneGenre() != 1 || x->ExigeElision() ||
      x->DonneEtatCasse() != 1)
    return false;
  for (typCateg c : {typCateg(53), typCateg(51), typCateg(35), typCateg(109), typCateg(113), typCateg(131)})
    if (x->AAutreLectureDeCategorie(c)) return false;
  return !Suivant(x, [](Mot* y) { return y->EstMotFixe(MotFixeEnPrep) || y->EstMotFixe(MotFixeAPrep); });
}

// A «ne», «pas», «jamais» or «sans» to the left in the clause: the negation
// takes the bare «de» («sans faire de bruit», «Il fait pas de sport»). Every
// reading of a position is asked: «sans» is also read in locutions.
bool EstApresNegation(Mot* m) {
  const auto tous = [](Mot*) { return true; };
  const auto negation = [](Mot* y) {
    return EstMotNe(y) || y->EstMotFixe(MotFixeSansPrep) || y->EstMotFixe(MotFixePasAdvNeg) ||
           y->EstMotFixe(MotFixeJamais);
  };
  Mot* x = m->TrouveMotAGauche(tous, false, false);
  for (int k = 0; x && k < 8; ++k, x = x->TrouveMotAGauche(tous, false, false)) {
    if (negation(x) || x->TrouveMotSelon(negation, true, false)) return true;
    if (x->EstCategorie(180, false) || x->EstCategorie(184, false)) return false;
  }
  return false;
}

}  // namespace

// Heuristic of ours: «de» right after «faire», «manger», «boire» or «jouer»,
// before a bare masculine singular noun, for the partitive «du» («Elle a
// fait de sport», «Il boit de café»), outside a negation («Il ne fait pas de
// sport», «sans faire de bruit»). A determiner after «de» («de son mieux», «de la musique») keeps
// it, as does any other verb («parler de sport»), and a finite form that
// opens the sentence and also reads as a noun: that noun heads the line,
// «de» its complement («Joue de porc confite», «Bois de chauffage»).
bool TesteDePourDuPartitif(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneChaine().Vue() != u"de") return false;
  const Mot* verbe = Precedent(m, EstVerbeDuPartitif);
  if (!verbe || (verbe->EstEnDebutDePhrase(false) && !(verbe->DonneModes() & 16) &&
                 verbe->AAutreLectureDeCategorie(45)))
    return false;
  if (!Suivant(m, EstNomMasculinSingulierNu) || EstApresNegation(m)) return false;
  // The typed «de», preposition and determiner, is set aside (state 3): its
  // tree («a fait» + «de sport») scores as well as the partitive's.
  m->MetsEtat(3);
  if (Mot* determinant = m->TrouveMotSelon(EstCategDeterminant53, false, false)) determinant->MetsEtat(3);
  return true;
}
namespace {

// A typed finite verb that is not of the 3rd singular and has no noun,
// adjective or participle reading: no attribute of «est» reads it.
bool EstVerbeConjugueSeulHors3Sg(Mot* x) {
  if (x->DonneOrigine() != 0 || !EstVerbeConjugue(x) || ((x->DonnePersonnes() & 4) && (x->DonneNombre() & 1)))
    return false;
  return !x->TrouveMotSelon(
      [](Mot* y) {
        return y->DonneOrigine() == 0 && (y->EstCategorie(45, false) || y->EstCategorie(51, false) ||
                                          y->EstCategorie(205, false) || y->EstCategorie(208, false));
      },
      true, false);
}

// A subject pronoun whose own finite verb follows, a clitic or «ne» between.
bool EstSujetDeSonVerbe(Mot* x) {
  if (!x->EstCategorie(113, false)) return false;
  if (Suivant(x, EstVerbeConjugue)) return true;
  const Mot* c = Suivant(x, EstPronomClitiqueOuNe);
  return c && Suivant(c, EstVerbeConjugue);
}

// Heuristic of ours: the elided «c'» and its finite verb, a clause of its own
// («de la farine est c'était parfait»); a whole «ce» may determine a noun
// that reads as a verb too («c'est ce compte que…»).
bool EstCeEludeSujetDeSonVerbe(Mot* x) {
  return x->EstCategorie(122, false) && EstCeElide(x) && Suivant(x, EstVerbeConjugue);
}

// A relative pronoun or a «que» somewhere before the verb: its clause may be a subject.
bool EstApresSubordonnant(const Mot* verbe) {
  const auto subordonnant = [](Mot* x) {
    return EstCategPronomRelatif(x) || EstCategPronomRelatifQue(x) || EstCategConjonctionDeSubordinationQue(x);
  };
  return verbe->ChercheMotAGauche(subordonnant, false, 0) != nullptr;
}

// Heuristic of ours: «est» between two determined nouns, the first the
// object of a finite verb or of a participle after its auxiliary, with no
// relative or «que» before that verb to make the group a subject: «J'ai
// mangé une pomme est une poire.» A relative clause as subject («Ce que j'ai
// vu une fois est un mystère») or an infinitive («Manger une pomme est une
// bonne idée») keeps «est».
bool EstEntreObjetEtNomDetermine(const Mot* est) {
  const auto determinant = [](Mot* x) { return x->EstCategorie(53, false); };
  const Mot* nom = Precedent(est, EstNomProbable);
  const Mot* d = nom ? Precedent(nom, determinant) : nullptr;
  const Mot* apres = Suivant(est, determinant);
  if (!d || !apres || !Suivant(apres, EstNomProbable)) return false;
  const Mot* verbe = Precedent(d, EstVerbeConjugue);
  if (!verbe)
    if (const Mot* participe = Precedent(d, [](Mot* x) { return x->EstCategorie(205, false); }))
      verbe = Precedent(participe, EstVerbeConjugue);
  return verbe && !EstApresSubordonnant(verbe);
}

// Heuristic of ours: «est» between two adjectives, the first right after a
// finite verb with no relative or «que» before it (its attribute), the
// second ending the clause: «Il fait froid est humide.», «Il est grand est
// fort.» A relative clause as subject («Ce qui semble simple est compliqué»)
// keeps «est».
bool EstEntreAttributEtAdjectif(const Mot* est) {
  const auto adjectif = [](Mot* x) { return x->EstCategorie(51, false); };
  const Mot* attribut = Precedent(est, adjectif);
  // An adverb may stand before either («Ce film est trop long est un peu
  // ennuyeux.»).
  const Mot* adverbe = Suivant(est, [](Mot* x) { return x->EstCategorie(35, false); });
  const Mot* second = Suivant(est, adjectif);
  if (!second && adverbe) second = Suivant(adverbe, adjectif);
  if (!attribut || !second || !Suivant(second, [](Mot* x) { return x->EstCategorie(180, false); })) return false;
  const Mot* verbe = Precedent(attribut, EstVerbeConjugue);
  if (!verbe)
    if (const Mot* a = Precedent(attribut, [](Mot* x) { return x->EstCategorie(35, false); }))
      verbe = Precedent(a, EstVerbeConjugue);
  return verbe && !EstApresSubordonnant(verbe);
}

// Heuristic of ours: «est» between two nouns (or names), the second, bare or
// determined, right before a finite verb in the third person plural: the
// two are its coordinated subject («Paul est Marie sont mariés.», «Mon frère
// est ma sœur viennent.»).
bool EstEntreSujetsCoordonnes(const Mot* est) {
  if (!Precedent(est, EstNomProbableOuNomPropre)) return false;
  const Mot* d = Suivant(est, [](Mot* x) { return x->EstCategorie(53, false); });
  const Mot* nom = Suivant(d ? d : est, EstNomProbableOuNomPropre);
  // A reflexive or object pronoun may stand before the verb («Paul est Marie
  // se sont mariés.»).
  const Mot* clitique = nom ? Suivant(nom, [](Mot* x) { return x->EstCategorie(108, false); }) : nullptr;
  return nom && Suivant(clitique ? clitique : nom, [](Mot* x) {
           return EstVerbeConjugue(x) && (x->DonnePersonnes() & 4) && x->DonneNombre() == 2;
         });
}

}  // namespace

// «est» typed for the conjunction «et» before a clause of its own: a subject
// pronoun and its verb («tôt est elle est rentrée»), a finite verb no
// attribute can read («dans un saladier est ajoutez»), a second object, or a
// second attribute.
bool TesteEstPourEt(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonnePersonnes() != 4 || m->DonneNombre() != 1 || m->DonneModes() != 1 || m->DonneTemps() != 1) return false;
  if (m->EstEnDebutDePhrase(false)) return false;
  return Suivant(m, EstSujetDeSonVerbe) || Suivant(m, EstCeEludeSujetDeSonVerbe) ||
         Suivant(m, EstVerbeConjugueSeulHors3Sg) || EstEntreObjetEtNomDetermine(m) ||
         EstEntreAttributEtAdjectif(m) || EstEntreSujetsCoordonnes(m);
}
bool TesteEtrePourEtait(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6(m) &&
         Suivant(m, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6);
}
bool TesteFaillerPourFalloir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!(m->DonnePersonnes() & 4) || m->DonneModes() != 1 || m->DonneTemps() != 2) return false;
  const bool pronom = Precedent(m, EstCategPronomPersonnel108);
  return Ecris(certitude, confiance, !pronom, pronom ? 50 : 100);
}
bool TesteFalloirPourValoir(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonnePersonnes() == 4 && m->DonneNombre() == 1 && Suivant(m, EstMotMieuxAdvCompar);
}
bool TesteFassePourFace(Mot* m, std::uint8_t*, std::uint8_t*) {
  return (m->DonneModes() & 2) && (m->DonneTemps() & 1) && (m->DonneNombre() & 1) && Precedent(m, EstMotFaireV);
}
bool TesteFonderPourFondre(Mot* m, std::uint8_t*, std::uint8_t*) {
  const bool forme = (m->DonneModes() == 4 && m->DonneTemps() == 1) || (m->DonneModes() == 1 && m->DonneTemps() == 4);
  if (!forme) return false;
  if (Suivant(m, EstMotDans)) return true;
  const Mot* a = Suivant(m, EstCategAdverbe35);
  return a && Suivant(a, EstMotDans);
}
bool TesteGarantirPourGarantie(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneNombre() != 1 || m->DonnePersonnes() != 4 || !(m->DonneTemps() & 1) || m->DonneModes() != 1) return false;
  return !(Precedent(m, EstPronomClitique) && !Precedent(m, EstAdjectifOuDeterminantFeminin));
}
bool TestePondrePourPont(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstIndPresSingulier(m) && Precedent(m, EstCategDeterminant53EtGenreBit1);
}
bool TestePourvoirPourPouvoir(Mot* m, std::uint8_t*, std::uint8_t*) { return EstVerbeOuAuxiliaireModeTempsBit16(m); }
bool TestePouvoirPourPuisque(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneModes() == 2 && m->DonneTemps() == 1 && (m->DonnePersonnes() & 4) && m->DonneNombre() == 1 &&
         !Precedent(m, EstPronomClitique);
}
bool TestePrierPourPris(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Precedent(m, EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV) && (m->DonneTemps() & 1) &&
         (m->DonneModes() & 1) && m->DonneNombre() == 1 && (m->DonnePersonnes() & 4);
}
bool TesteVoilerPourVoila(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneTemps() == 8 && m->DonnePersonnes() == 4 && m->DonneNombre() == 1 &&
         !Precedent(m, EstPronomPersonnelComplement);
}

// ---- Nouns, adjectives and small words ----------------------------------------------------------

bool TesteCeluiPourCeDeterminant(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!Suivant(m, EstNomFemininOuNomPropre1811) || !(m->DonneGenre() & 2) || !(m->DonneNombre() & 1)) return false;
  return Ecris(certitude, confiance, 0, 75);
}
bool TesteCotePourCote(Mot* m, std::uint8_t*, std::uint8_t*) { return Precedent(m, EstCategDeterminant53EtGenreEgal1); }
bool TesteDeBesoinPourBesoin(Mot* m, std::uint8_t*, std::uint8_t*) { return EstAvoirAvant(m, 3); }
bool TesteDruPourDruAdverbe(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneGenre() == 1 && m->DonneNombre() == 1) return false;
  return !Precedent(m, EstVerbeTrait2658);
}
bool TesteEtPourEhNon(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstEnDebutDePhrase(false); }
bool TesteExPourExemple(Mot* m, std::uint8_t*, std::uint8_t*) { return Suivant(m, EstCategDeuxPointsOuMotEgal); }
bool TesteGrassePourGrace(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (m->DonneGenre() != 2 || !Suivant(m, EstCategPrepositionA)) return false;
  *confiance = m->EstEnDebutDePhrase(false) || Precedent(m, EstCategVirgule) ? 85 : 50;
  return true;
}
bool TesteHorsPourOr(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!Suivant(m, EstCategConjonctionDeSubordinationQueEtAutres)) {
    *confiance = 85;
    return true;
  }
  if (!EstHabiletePasMaxOuMinSelonOption(m->DonneContextePerso())) return false;
  *confiance = 70;
  return true;
}
bool TesteNImporteQuelPourLequel(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !Suivant(m, EstCategNom45SaufFormeCompatibleVoisine);
}
bool TesteQuePourQuiRelatif(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!m->EstDrapeauMorpho2()) return false;
  *confiance = !Suivant(m, EstVerbeFiltreSaufOrigine1A6NiAutreLectureMotFixe) || Precedent(m, EstVerbeFiltre) ? 35 : 80;
  return true;
}
bool TesteTonPourTeAvoirASur(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneGenre() == 2 && m->DonneNombre() == 1 && !m->EstDrapeauMorpho2() &&
         Suivant(m, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6);
}

// ---- Verbs and nouns of one sound ----------------------------------------------------------------

namespace {
bool EstIndPresSingulierApresFeminin(Mot* m) {
  return EstIndPresSingulier(m) && Precedent(m, EstDeterminantFemininSingulierSansVoisin);
}
}  // namespace

bool TesteEnPourEnfuir(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !EstHabileteMax(m->DonneContextePerso()) || !Precedent(m, EstPronomPersonnel108Pluriel);
}
bool TesteEnvierPourEnVenir(Mot* m, std::uint8_t*, std::uint8_t*) {
  return (m->DonneModes() & 1) && (m->DonneTemps() & 1) && (m->DonnePersonnes() & 4) && m->DonneNombre() == 2 &&
         Precedent(m, EstPronomPersonnel108Pluriel);
}
bool TesteButterPourButer(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !EstCategParticipePasse205OuAuxiliaire207(m) && !EstIndPresSingulierApresFeminin(m);
}
bool TesteButterPourButerParticipe(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstCategParticipePasse205OuAuxiliaire207(m) && !EstIndPresSingulierApresFeminin(m);
}
bool TesteCourPourCourir(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 1 && !Precedent(m, EstDeterminantFemininSingulierSansVoisin);
}
bool TesteEtrePourFut(Mot* m, std::uint8_t*, std::uint8_t*) {
  const bool passeSimple3Sg =
      m->DonneModes() == 1 && m->DonneTemps() == 8 && m->DonnePersonnes() == 4 && m->DonneNombre() == 1;
  return passeSimple3Sg && (Precedent(m, EstCategDeterminant53EtGenreBit1) || Precedent(m, EstMotEnPrep));
}
bool TesteFlamandPourFlamant(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneGenre() == 1 && m->CommenceParMinuscule() && Suivant(m, EstMotRose);
}
bool TesteCarriePourCarie(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneEtatCasse() == 6) return false;
  const Mot* p = Precedent(m, EstDeterminantOuCardinalOuDe);
  return p && (p->DonneGenre() & 2);
}
bool TesteChacunPourChaque(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->TrouveMotADroite(EstNomAdjectifOuParticipe, true, true);
}
bool TesteMagnerPourManger(Mot* m, std::uint8_t*, std::uint8_t*) {
  const std::u16string_view f = m->DonneChaine().Vue();
  return f.substr(0, 4) == u"magn" && !Precedent(m, EstCategPronomPersonnel108) &&
         !Suivant(m, EstCategPronomPersonnel108);
}

// ---- «du» typed for the participle «dû» ------------------------------------------------------

// «du» (flag M0) not made a contraction by the word before it.
bool TesteDePourDevoirDuSur(ContexteAnalyse*, Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstDrapeauMorpho0() && !Precedent(m, EstContexteAvoirDu);
}

// The same at the start of a sentence or after a noun: «le montant du».
bool TesteDePourDevoirDu(ContexteAnalyse* c, Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  return TesteDePourDevoirDuSur(c, m, certitude, confiance) &&
         (m->EstEnDebutDePhrase(false) || Precedent(m, EstNomProbableSansAuxiliaire));
}

namespace {

bool EstLeSingulier(Mot* m) { return m->EstMotFixe(626) && m->DonneNombre() == 1; }

}  // namespace

bool EstLeSingulierApresDu(ContexteAnalyse* c, Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstLeSingulier(m) && !EstSuiviDeA(m) && EstContexteDuParticipe(m) &&
         m->TrouveMotADroiteSelonContexte(c, EstSuiteDeLeApresDu, false, true);
}

// «du à»: «c'est du à la pluie».
bool EstLeSingulierApresDuSur(ContexteAnalyse*, Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstLeSingulier(m) && EstSuiviDeA(m) && EstContexteDuParticipe(m);
}

bool EstLeSingulierApresDuIncertain(ContexteAnalyse* c, Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!EstLeSingulier(m) || EstSuiviDeA(m) || !EstContexteDuParticipe(m)) return false;
  if (Suivant(m, EstMotToutN)) {
    if (const Mot* de = Precedent(m, EstCategPrepositionDeSaufOrigine1A5); de && !Precedent(de, EstMotAvoir))
      return false;
    Ecris(certitude, confiance, 1, 100);
  }
  if (!Suivant(m, EstCategDansListeB) && !m->EstEnFinDePhrase(c)) return Ecris(certitude, confiance, 0, 50);
  const bool deuxPoints = Suivant(m, EstCategDeuxPoints);
  return Ecris(certitude, confiance, !deuxPoints, deuxPoints ? 85 : 100);
}
