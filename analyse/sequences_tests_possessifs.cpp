// Word tests of the sequence rules on the possessives typed for a pronoun and
// a verb («ma dit» for «m'a dit», «mon offert» for «m'ont offert», «ton
// parlé» for «t'a parlé»), for «mais» or «on», and on «mais» typed for «mon».

#include "analyse/sequences_predicats.h"
#include "analyse/sequences_tests.h"
#include "constantes/table_mots_fixes.h"
#include "mots/mot.h"
#include "mots/predicats_determinants.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_profil_auteur.h"

namespace {

bool EstParticipeOuAuxiliaire(Mot* m) { return EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6(m); }

// A participle or an auxiliary within three positions: «ma dit», «ma
// toujours dit»; certain after a subject pronoun. Never after a preposition
// («pour ma part»).
bool EstContexteMeAvoir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (Precedent(m, EstPrepositionSimple)) return false;
  if (m->ChercheMotADroite(EstParticipeOuAuxiliaire, false, 3)) {
    const bool sujet = Precedent(m, EstPronomSujetOuDemonstratif) != nullptr;
    *certitude = sujet ? 1 : 0;
    *confiance = sujet ? 85 : 75;
  } else {
    *certitude = 0;
    *confiance = 50;
  }
  return true;
}

// A probable noun of the possessive's gender and number (either unknown
// agrees): «ma maison», not «ma prévenu».
bool EstNomProbableAccordeAvec(Mot* nom, Mot* possessif) {
  const auto accorde = [](unsigned a, unsigned b) { return a == 0 || b == 0 || (a & b) != 0; };
  return EstNomProbable(nom) && accorde(nom->DonneGenre(), possessif->DonneGenre()) &&
         accorde(nom->DonneNombre(), possessif->DonneNombre());
}

// The shared end of the «me» + verb tests: an uncertain reading before a
// probable noun it agrees with is the possessive («ma maison»).
bool MeAvoirSaufAvantNom(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!EstContexteMeAvoir(m, certitude, confiance)) return false;
  return !(*certitude == 0 && m->TrouveMotADroiteSelonMot(m, EstNomProbableAccordeAvec, false, true));
}

// «mon», «ton»: flag M2, or masculine and singular. Our lexicon reads them
// as of both genders (they stand before feminine words beginning with a
// vowel), so the masculine bit is enough.
bool EstMonOuTon(Mot* m) {
  return m->EstDrapeauMorpho2OuGenreEgal1EtNombreEgal1() || ((m->DonneGenre() & 1) && m->DonneNombre() == 1);
}

bool EstGenre2Nombre1SansDrapeau2(const Mot* m) {
  return m->DonneGenre() == 2 && m->DonneNombre() == 1 && !m->EstDrapeauMorpho2();
}

bool EstNomFemininAdjectifOuPreposition(Mot* m) {
  return EstNomFeminin(m) || EstParticipePasseOuAdjectifProbable(m) || EstPrepositionSimple(m);
}

bool EstNomMasculinOuAdjectif(Mot* m) {
  return EstNomMasculin(m) || EstParticipePasseOuAdjectifProbable(m) ||
         (m->EstCategorie(45, false) && (m->DonneGenre() & 2) && m->PermetElision());
}

bool EstNomPlurielOuAdjectif(Mot* m) {
  return EstNomProbableEtNombreBit2SaufOrigine1A5(m) || EstParticipePasseOuAdjectifProbable(m);
}

bool EstNomPlurielSur(Mot* m) {
  return EstNomProbable(m) && EstNonNulSansFormeCompatible(m) && !m->EstOrigineEntre1Et5(false) &&
         m->DonneNombre() == 2;
}

bool EstNomPlurielSujetNu(Mot* m) {
  return EstNomProbableSaufOrigine1A5(m) && m->DonneNombre() == 2 && Suivant(m, EstVerbe3Pl);
}

}  // namespace

bool EstPronomSujetOuDemonstratif(Mot* m) {
  return (EstCategPronomPersonnel113(m) && !m->TesteDrapeauMorpho4()) ||
         EstCategPronomDemonstratifCaOuMotCeciOuMotCela(m);
}

bool EstSuiviDePronom113SaufApresVirgule(Mot* m) {
  if (!Precedent(m, EstCategVirgule) || Suivant(m, EstNomProbable)) return Suivant(m, EstCategPronomPersonnel113);
  return true;
}

// ---- «mon», «ma», «mes» --------------------------------------------------------------------------

bool TesteMonPourMeAvoir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  return EstGenre2Nombre1SansDrapeau2(m) && MeAvoirSaufAvantNom(m, certitude, confiance);
}

namespace {

// A singular noun after its singular determiner, a subject of the third
// person before «la» («mon fils la perdu»).
bool EstNomSujetSingulier(Mot* x) {
  return EstNomProbable(x) && (x->DonneNombre() & 1) &&
         Precedent(x, [](Mot* d) { return EstDeterminantProbable(d) && (d->DonneNombre() & 1); });
}

// «la» (the rule is keyed on its noun reading) after a singular subject
// pronoun of the person `personne` (bit mask), or in the third person after
// a singular noun and its determiner or the interrogative «qui» opening the
// question («Qui la cassé ?»), for «l'» + «avoir»:
// - before «fait exprès»: «il la fait exprès» for «il l'a fait exprès».
//   «Faire exprès» takes the neuter «le» only, so the pronoun «la» is set
//   aside there; «il la fait cuire» is not looked at;
// - before a past participle that is no conjugated form of the subject's
//   person (a heuristic of ours): «il la vu», «tu la vue», «je la mangée»
//   for «l'a vu», «l'as vue», «l'ai mangée» («je la pris» is a simple
//   past), one adverb maybe between («il la toujours su»); the tree chooses
//   between the readings, and the participle agrees with the proposal's «l'».
template <std::uint8_t personne>
bool EstLaPourLAvoir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneChaine().Vue() != u"la") return false;
  // An indirect object pronoun may stand between («il me la racontée»).
  const Mot* complement = Precedent(m, [](Mot* x) { return x->EstCategorie(108, false); });
  const Mot* sujet = Precedent(complement ? complement : m,
                               [](Mot* x) { return EstCategPronomPersonnel113(x) && x->DonneNombre() == 1; });
  // The relative «qui» too, before a participle starting with a vowel, which
  // «la» as a determiner would elide («qui la ouverte»).
  const auto quiOuvrant = [](Mot* x) { return x->EstMotFixe(MotFixeQuiPronInterr) && x->EstEnDebutDePhrase(false); };
  const auto qui = [](Mot* x) { return x->EstMotFixe(MotFixeQuiPronRel) || x->EstMotFixe(MotFixeQuiPronInterr); };
  const bool quiAvantVoyelle =
      Precedent(m, qui) &&
      Suivant(m, [](Mot* x) { return x->EstCategorie(205, false) && x->DonneGenre() == 2 && x->CommenceParVoyelle(); });
  if (sujet ? sujet->DonnePersonnes() != personne
            : personne != 4 || !(Precedent(m, EstNomSujetSingulier) || Precedent(m, quiOuvrant) || quiAvantVoyelle))
    return false;
  const Mot* fait = Suivant(m, [](Mot* x) { return x->EstCategorie(205, false) && x->EstMotFixe(MotFixeFaireV); });
  if (!fait) {
    const auto participe = [](Mot* x) { return x->EstCategorie(205, false); };
    const auto conjugue = [](Mot* x) { return EstVerbeConjugue(x) && (x->DonnePersonnes() & personne); };
    if (Suivant(m, conjugue)) return false;
    // One adverb may stand before the participle («il la toujours su»).
    const Mot* avant = m;
    if (!Suivant(m, participe))
      avant = Suivant(m, [](Mot* x) { return x->EstCategorie(35, false) && !EstVerbeConjugue(x); });
    if (!avant || !Suivant(avant, participe) || Suivant(avant, conjugue)) return false;
    return Ecris(certitude, confiance, 1, 90);
  }
  if (!Suivant(fait, [](Mot* x) { return x->DonneFormeCanonique().Vue() == u"exprès"; })) return false;
  if (Mot* pronom = m->TrouveMotSelon([](Mot* x) { return x->EstCategorie(148, false); }, false, true))
    pronom->MetsEtat(3);
  return Ecris(certitude, confiance, 1, 100);
}

}  // namespace

bool TesteLaPourLAvoir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  return EstLaPourLAvoir<4>(m, certitude, confiance);
}
bool TesteLaPourLAs(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  return EstLaPourLAvoir<2>(m, certitude, confiance);
}
bool TesteLaPourLAi(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  return EstLaPourLAvoir<1>(m, certitude, confiance);
}

bool TesteMonPourMeAvoirOnt(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!EstMonOuTon(m)) return false;
  // Heuristic of ours: right after a plural noun that no preposition
  // introduces, the subject «ont» wants («mes amis mon invité»), the noun
  // after «mon» is no reason to drop «m'ont»: the tree decides.
  const Mot* nom = Precedent(m, EstNomProbableEtNombreBit2SaufOrigine1A5);
  if (nom && !Precedent(nom, EstPrepositionSimple) && EstContexteMeAvoir(m, certitude, confiance)) return true;
  return MeAvoirSaufAvantNom(m, certitude, confiance);
}

bool TesteMonPourMeEtre(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  return m->DonneNombre() == 2 && MeAvoirSaufAvantNom(m, certitude, confiance);
}

bool TesteMontPourMeAvoir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  return m->DonneNombre() == 1 && EstContexteMeAvoir(m, certitude, confiance);
}

bool TesteMonPourMais(Mot* m, std::uint8_t*, std::uint8_t*) {
  // So before a singular determiner («gentil mes un peu timide»), which no
  // plural possessive stands before.
  return m->DonneNombre() == 2 &&
         (EstSuiviDePronom113SaufApresVirgule(m) ||
          Suivant(m, [](Mot* x) { return x->EstCategorie(53, false) && x->DonneNombre() == 1; }));
}

bool TesteMettrePourMais(Mot* m, std::uint8_t*, std::uint8_t*) {
  return (m->DonneTemps() & 1) && (m->DonneModes() & 1) && m->DonneNombre() == 1 && m->DonnePersonnes() == 4 &&
         EstSuiviDePronom113SaufApresVirgule(m);
}

bool TesteMaisPourMon(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  // Heuristic of ours: a sentence seldom opens on a bare plural subject, so
  // «Mais amis sont arrivés» may be «Mes amis», even when the noun has other
  // readings; the tree decides.
  if (m->EstEnDebutDePhrase(false) && Suivant(m, EstNomPlurielSujetNu)) return true;
  if (!Suivant(m, EstNomPlurielSur) &&
      (Precedent(m, EstCategVirgule) || m->EstEnDebutDePhrase(false) || !m->EstSuiviDeNomAccorde(3, true)))
    return false;
  // Heuristic of ours: right after a preposition, or after a verb other than
  // «être», before a plural noun that no participle reads, a coordinating
  // «mais» would join nothing to that bare noun («avec mais amis», «J'aime
  // mais amis», «Je suis allé mais amis»), nor would a bare noun «mais» be
  // taken there («à mais parents»): the proposal weighs as much as the typed
  // word, whose noun readings are set aside. «rivaux mais amis», «partis
  // mais fatigués» stay to the tree.
  const auto avant = [](Mot* x) {
    return EstPrepositionSimple(x) || x->EstCategorie(205, false) ||
           (x->EstCategorie(151, false) && !x->EstMotFixe(MotFixeEtreV));
  };
  // Heuristic of ours: an indefinite determiner after «mais» opens its own
  // noun group («Bravo mais quelques erreurs», «gentil mais plusieurs
  // retards»); a possessive before it is rare unless a preposition or a verb
  // wants the group («avec mais quelques amis»).
  if (Suivant(m, [](Mot* x) { return x->EstCategorie(63, false); }) && !Precedent(m, avant)) return false;
  // So does «rien» or «personne», an indefinite pronoun that «mes» would
  // have to make a plural noun as well («J'ai tout essayé mais rien.»).
  if (Suivant(m, [](Mot* x) { return x->EstCategorie(131, false) || x->EstCategorie(132, false); })) return false;
  const auto nom = [](Mot* x) {
    return EstNomProbableEtNombreBit2SaufOrigine1A5(x) && !x->AAutreLectureDeCategorie(205) &&
           !x->AAutreLectureDeCategorie(208);
  };
  if (!Precedent(m, avant) || !Suivant(m, nom)) return true;
  MetsEnAttenteLesLectures(m, [](Mot* x) { return x->EstCategorie(45, false); });
  return Ecris(certitude, confiance, 1, 100);
}

// ---- «ton», «ta», «tes» ---------------------------------------------------------------------------

bool TesteTonPourTeAvoirA(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!EstGenre2Nombre1SansDrapeau2(m) || Suivant(m, EstParticipeOuAuxiliaire)) return false;
  return EstHabiletePasMaxOuMinSelonOption(m->DonneContextePerso()) || !Suivant(m, EstNomFemininAdjectifOuPreposition);
}

bool TesteTonPourTeAvoirOntSur(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstMonOuTon(m) && Suivant(m, EstParticipeOuAuxiliaire);
}

bool TesteTonPourTeAvoirOnt(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!EstMonOuTon(m) || Suivant(m, EstParticipeOuAuxiliaire)) return false;
  return EstHabiletePasMaxOuMinSelonOption(m->DonneContextePerso()) || !Suivant(m, EstNomMasculinOuAdjectif);
}

bool TesteTonPourTeEtre(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneNombre() != 2) return false;
  return EstHabiletePasMaxOuMinSelonOption(m->DonneContextePerso()) || !Suivant(m, EstNomPlurielOuAdjectif);
}

// ---- «ton» for «on» ------------------------------------------------------------------------------

bool TesteTonPourOn(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->TesteDrapeauMorpho4() && m->EstDrapeauMorpho2OuGenreEgal1EtNombreEgal1() &&
         m->DonneValeurAttribut442() == 2 && Precedent(m, EstVerbe3Sg);
}
