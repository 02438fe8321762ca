// Word tests of the sequence rules that look at the reading itself or at its
// immediate neighbours.

#include "analyse/sequences_tests.h"

#include "analyse/predicats_mots_controles.h"
#include "analyse/sequences_predicats.h"
#include "mots/mot.h"
#include "mots/predicats_adverbes_negation.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_pronoms_que.h"
#include "mots/predicats_prepositions.h"

namespace {

bool EstIndPres(const Mot* m) { return (m->DonneModes() & 1) && (m->DonneTemps() & 1); }

bool EstPronomSujetPersonne3Singulier(Mot* m) { return EstPronomSujetPersonne3(m) && (m->DonneNombre() & 1); }

// «ces», «ses» typed for «s'est»: capitalised before a subject pronoun
// («Ses il trompé ?»), or after a singular third person subject pronoun
// («ne» may come between) before a participle that is not a plural noun
// («il ses trompé», «elle ne ces pas blessée», not «selon elle ses écrits»).
// After «il» or «on», never the object of a preposition, the participle may
// be a plural noun too («on ses vus hier»).
// The second shape has no other way to its proposal while the neural
// corrector is absent.
bool EstCesOuSesPourSEst(Mot* m) {
  if (m->DonneNombre() != 2) return false;
  if (m->CommenceParMajuscule() && Suivant(m, EstCategPronomPersonnel113)) return true;
  // A noun group opening the sentence right before, then a participle of a
  // reflexive use agreeing with its noun, which the plural determiner could
  // not stand before («Le chat ces caché sous le lit»).
  if (const Mot* nom = Precedent(m, EstCategNom45))
    if (const Mot* ouvrant = NomOuvrantAvantComplement(nom))
      if (ouvrant->DonneNombre() == 1 && ParticipeReflechiAccordeAuNom(m, ouvrant)) return true;
  Mot* sujet = PrecedentPasseNe(m, EstPronomSujetPersonne3Singulier);
  if (!sujet || !ParticipeApres(m)) return false;
  // «elle» shares the fixed word of «il»: its feminine is the tonic one.
  const bool seulementSujet = (sujet->EstMotFixe(MotFixeIl) && sujet->DonneGenre() == 1) || EstPronomOn(sujet);
  return seulementSujet || !Suivant(m, EstNomProbableEtNombreBit2SaufOrigine1A5);
}

// Heuristic of ours: «mais» or «mes» right after a subject «il», «elle» or
// «on» («ne» may come between), before a determiner or an adverb, is the verb
// «met» («Il mais son manteau.», «Elle ne mes jamais de sel.»); a pronoun
// after a verb («dit-il») or a preposition («avec elle») is no subject there.
bool EstMaisOuMesPourMet(Mot* m) {
  const Mot* sujet = PrecedentPasseNe(m, EstPronomSujetPersonne3Singulier);
  if (!sujet || Precedent(sujet, EstVerbeConjugue) || Precedent(sujet, EstPrepositionSimple)) return false;
  return Suivant(m, [](Mot* x) {
           return x->EstCategorie(53, false) || x->EstCategorie(35, false) || EstCategAdverbeNegatif21(x);
         }) != nullptr;
}

}  // namespace

bool TesteMotToujoursVrai(Mot*, std::uint8_t*, std::uint8_t*) { return true; }
bool TesteMotToujoursFaux(Mot*, std::uint8_t*, std::uint8_t*) { return false; }

// ---- Features of the reading itself ----------------------------------------------

bool EstSingulier(Mot* m, std::uint8_t*, std::uint8_t*) { return m->DonneNombre() == 1; }
bool EstPluriel(Mot* m, std::uint8_t*, std::uint8_t*) { return m->DonneNombre() == 2; }
bool EstFeminin(Mot* m, std::uint8_t*, std::uint8_t*) { return m->DonneGenre() == 2; }
bool EstFemininSingulier(Mot* m, std::uint8_t*, std::uint8_t*) { return m->DonneNombre() == 1 && m->DonneGenre() == 2; }
bool EstMasculinSingulier(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneGenre() == 1 && m->DonneNombre() == 1;
}
bool EstSingulierMasculinOuDrapeau2(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 1 && ((m->DonneGenre() & 1) || m->EstDrapeauMorpho2());
}
bool EstFormeElidee(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstDrapeauMorpho2(); }
bool EstDrapeauMorpho0(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstDrapeauMorpho0(); }
bool EstDrapeauMorpho0De(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstDrapeauMorpho0(); }
bool EstSansDrapeau4(Mot* m, std::uint8_t*, std::uint8_t*) { return !m->EstDrapeauMorpho4(); }
bool EstSansMajusculeHorsDebutDePhrase(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !m->CommenceParMajuscule() && !m->EstEnDebutDePhrase(false);
}
bool EstInfinitif(Mot* m, std::uint8_t*, std::uint8_t*) { return m->DonneModes() == 16; }
bool EstParticipePasse205(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstCategorie(205, false); }
bool EstHorsParticipePasse205(Mot* m, std::uint8_t*, std::uint8_t*) { return !m->EstCategorie(205, false); }
bool EstTrait3923(Mot* m, std::uint8_t*, std::uint8_t*) { return m->ATrait(3923); }
bool EstInd3Pl(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstIndPres(m) && (m->DonnePersonnes() & 4) && m->DonneNombre() == 2;
}
bool EstInd3Sg(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstIndPres(m) && m->DonneNombre() == 1 && m->DonnePersonnes() == 4;
}
bool EstSubjPres3Sg(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneModes() == 2 && m->DonneTemps() == 1 && (m->DonnePersonnes() & 4) && m->DonneNombre() == 1;
}

// ---- Fixed words ---------------------------------------------------------------------

bool EstMotTemps(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstMotFixe(1313); }
bool EstMotTot(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstMotFixe(432); }
bool EstMotPis(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstMotFixe(182); }
bool EstMotBonheur(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstMotFixe(792); }
bool EstMotEn(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstMotFixe(447); }
bool EstMotQuoique(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstMotFixe(481); }
bool EstPronomIl(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstMotFixe(1408); }
bool EstPronomOn(Mot* m) { return m->EstMotFixe(1413); }
bool EstPronomOn(Mot* m, std::uint8_t*, std::uint8_t*) { return EstPronomOn(m); }
bool EstPronomIlFeminin(Mot* m, std::uint8_t*, std::uint8_t*) { return EstPronomIlFeminin(m); }
bool EstPronomIlMasculin(Mot* m, std::uint8_t*, std::uint8_t*) { return EstPronomIlMasculin(m); }
bool EstMotLeSingulier(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstMotFixe(626) && m->DonneNombre() == 1; }
// The lexicon files the article «la» as a word of its own, not under «le».
bool EstMotLaFeminin(Mot* m, std::uint8_t*, std::uint8_t*) {
  static const kdt::ChaineN kLa("la");
  return (m->EstMotFixe(626) || (m->EstCategorie(53, false) && m->EstChaine(kLa))) && m->DonneNombre() == 1 &&
         m->DonneGenre() == 2;
}
bool EstMotLuiMasculinPluriel(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstMotFixe(1394) && m->DonneGenre() == 1 && m->DonneNombre() == 2;
}
bool EstMotSuiteSingulier(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstMotFixe(1301) && m->DonneNombre() == 1; }
// Heuristic of ours: the singular determiner «quelque» before «fois» is the
// adverb «quelquefois» cut in two («il vient quelque fois nous voir»); the
// plural «quelques fois» (a few times) is left alone. No singular «quelque
// fois» is a noun group of today's French: the determiner is set aside for
// the first parse (state 3), else the group became the object of a
// transitive verb («Elle mange quelque fois chez nous»).
bool TesteQuelquePourQuelquefois(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!m->EstMotFixe(500) || m->DonneNombre() != 1) return false;
  m->MetsEtat(3);
  if (Mot* indefini = m->TrouveLectureDeCategorie(63, false)) indefini->MetsEtat(3);
  return Ecris(certitude, confiance, 1, 100);
}
bool EstMotFois(Mot* m, std::uint8_t*, std::uint8_t*) { return m->EstMotFixe(962); }

// «quelques» right before a cardinal numeral above one is the adverb «quelque»
// (about, invariable): «il a quelques cinquante ans». The determiner and
// adjective readings are set aside for the first parse (state 3), else the
// numeral reads as the determiner of the noun after them.
bool TesteQuelquesPourQuelqueDevantNombre(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!m->EstMotFixe(500) || m->DonneNombre() != 2 ||
      !Suivant(m, [](Mot* x) {
        return (x->EstCategorie(71, false) && x->DonneNombre() == 2) ||
               (x->EstCategorie(69, false) && x->DonneValeurNumerique() > 1);
      }))
    return false;
  for (int c : {53, 63, 51})
    if (Mot* lecture = m->TrouveLectureDeCategorie(c, false)) lecture->MetsEtat(3);
  return Ecris(certitude, confiance, 1, 100);
}

namespace {

bool EstParticipePasse(Mot* m) { return (EstFormeVerbale(m) || m->EstCategorie(208, false)) && (m->DonneModes() & 64); }
bool EstPonctuation(Mot* m) { return m->EstCategorie(180, false) || m->EstCategorie(176, false); }
// Verbs followed by «par» + what they begin or end with («il commence par ce
// qu'il préfère»).
bool EstVerbeSuiviDePar(Mot* m) {
  return EstFormeVerbale(m) &&
         EstFormeParmi(m, {u"commencer", u"finir", u"terminer", u"débuter", u"achever", u"conclure", u"ouvrir",
                           u"clore", u"passer", u"entamer", u"expliquer", u"traduire", u"justifier", u"caractériser",
                           u"distinguer", u"définir", u"remplacer", u"résumer"});
}
// The participle of a verb conjugated with «être» («il est venu»): no agent.
bool EstParticipeSansAgent(Mot* m) {
  return EstParticipePasse(m) &&
         EstFormeParmi(m, {u"venir", u"aller", u"partir", u"arriver", u"rester", u"sortir", u"entrer", u"rentrer",
                           u"tomber", u"mourir", u"naître", u"devenir", u"revenir", u"retourner", u"monter",
                           u"descendre", u"parvenir", u"intervenir"});
}
bool EstParticipeOuAdjectif(Mot* m) { return m->EstCategorie(51, false) || EstParticipePasse(m); }
bool EstSujetDeProposition(Mot* m) {
  return m->EstCategorie(113, false) || m->EstCategorie(119, false) || m->EstCategorie(122, false);
}
bool EstCliticOuNe(Mot* m) { return m->EstCategorie108Ou146A150() || m->EstCategorie(20, false); }
// A word that fills the place of the object: no relative «ce que» takes it.
bool EstComplementApresVerbe(Mot* m) {
  return !EstPonctuation(m) && !m->EstCategorie(35, false) && !m->EstCategorie(21, false) &&
         !m->EstCategorie(170, false) && !m->EstCategorie(171, false);
}

// The preposition «par» before `ce` gives way to the proposed «parce» for
// the first parse (state 3): the relative «ce que» otherwise takes the clause.
bool ParPourParce(Mot* ce, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (Mot* par = Precedent(ce, [](Mot* x) { return x->EstMotFixe(1461); })) par->MetsEtat(3);
  return Ecris(certitude, confiance, 1, 100);
}

}  // namespace

// Heuristic of ours: «par ce que» typed for «parce que» follows a complete
// clause: not a verb that takes «par» + what it starts or ends with («il
// commence par ce qu'il préfère»), nor a participle or adjective that takes
// an agent («je suis touché par ce que tu dis»; «il est venu», «il a crié»
// have none).
bool TesteParPourParceCausal(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstMotFixe(1461) || !Precedent(m, Tout) || Precedent(m, EstPonctuation)) return false;
  if (Precedent(m, EstVerbeSuiviDePar)) return false;
  if (Precedent(m, EstParticipeSansAgent)) return true;
  // After «avoir» the participle is active («il a crié»).
  const Mot* participe = Precedent(m, EstParticipeOuAdjectif);
  return !participe || Precedent(participe, EstMotAvoir);
}
// Heuristic of ours: after «ce que», a subject pronoun and its verb whose
// object place is taken («qu'il avait faim», «que je suis fatigué») or that
// takes none («qu'il pleut»): the relative «ce que» finds no place there.
bool EstQueCausalApresCe(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  const Mot* que = Suivant(m, EstCategConjonctionDeSubordinationQue);
  const Mot* sujet = que ? Suivant(que, EstSujetDeProposition) : nullptr;
  if (!sujet) return false;
  const Mot* verbe = Suivant(sujet, EstVerbeConjugue);
  for (const Mot* x = sujet; !verbe && x;) {
    x = Suivant(x, EstCliticOuNe);
    if (x) verbe = Suivant(x, EstVerbeConjugue);
  }
  if (!verbe) return false;
  if (EstFormeParmi(verbe, {u"pleuvoir", u"neiger"})) return ParPourParce(m, certitude, confiance);
  // «ce qu'il a vécu» is a relative; «ce que je suis fatigué» is none.
  if (EstFormeParmi(verbe, {u"avoir"}))
    if (const Mot* participe = Suivant(verbe, EstParticipePasse)) verbe = participe;
  if (Suivant(verbe, EstPonctuation) || !Suivant(verbe, EstComplementApresVerbe)) return false;
  return ParPourParce(m, certitude, confiance);
}
bool EstMotSurOuSurMasculinSingulier(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->EstMotFixe(236)) return !(m->DonneNombre() == 1 && m->DonneGenre() == 1);
  return m->EstMotFixe(237);
}
bool EstVerserParticipe3Sg(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstMotFixe(1860) && m->DonneTemps() == 8 && m->DonnePersonnes() == 4 && m->DonneNombre() == 1;
}
bool EstEnterIndOuParticipe(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstMotFixe(1661) &&
         (((m->DonneModes() & 1) && (m->DonneTemps() == 2 || m->DonneTemps() == 1)) || (m->DonneModes() & 32));
}
bool EstEtreSubjPresSingulier(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstMotFixe(1671) && (m->DonneModes() & 2) && (m->DonneTemps() & 1) && (m->DonneNombre() & 1);
}

// ---- Verbs read by their inflection ---------------------------------------------------

bool TesteRemordrePourRemords(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 1 && m->DonnePersonnes() == 4 && m->DonneTemps() == 1 && m->DonneModes() == 1;
}
bool TesteViserPourViceVersa(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstMotFixe(1862) && EstIndPres(m) && (m->DonnePersonnes() & 4) && (m->DonneNombre() & 1);
}
bool TesteMouvoirPourMOuvr(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneModes() == 1 && m->DonneTemps() == 4 && m->DonnePersonnes() == 2 && m->DonneNombre() == 2;
}
bool TesteEnterPourEntendre(Mot* m, std::uint8_t*, std::uint8_t*) {
  return (EstIndPres(m) && (m->DonnePersonnes() & 4) && m->DonneNombre() == 2) || m->DonneModes() == 32;
}
bool TesteVouloirPourVeiller(Mot* m, std::uint8_t*, std::uint8_t*) {
  return (m->DonneModes() & 2) && (m->DonneTemps() & 1) && !(m->DonneModes() & 1);
}
bool TesteRaperPourRaper(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !m->EstCategorie(205, false) && !m->EstCategorie(207, false);
}
bool TesteRaperPourRaperParticipe(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstCategorie(205, false) || m->EstCategorie(207, false);
}

// ---- Determiners and pronouns before a verb -------------------------------------------

// «ces» typed for «s'est», «ses» likewise.
bool TesteCePourSeEtre(Mot* m, std::uint8_t*, std::uint8_t*) { return EstCesOuSesPourSEst(m); }
bool TesteSonPourSeEtre(Mot* m, std::uint8_t*, std::uint8_t*) { return EstCesOuSesPourSEst(m); }
bool TesteMaisPourMet(Mot* m, std::uint8_t*, std::uint8_t*) { return EstMaisOuMesPourMet(m); }
bool TesteMesPourMet(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneNombre() != 2 || !EstMaisOuMesPourMet(m)) return false;
  // Heuristic of ours: a determiner other than «un», «une» after it opens the
  // object of «met», which «m'est» takes no more («Elle mes son manteau.»).
  if (Suivant(m, [](Mot* x) { return x->EstCategorie(53, false) && !EstFormeParmi(x, {u"un", u"une"}); }))
    return Ecris(certitude, confiance, 1, 85);
  return true;
}
namespace {

// A word no plural determiner stands before: a singular determiner, or a
// preposition that cannot be read as a noun or an adjective («pour», not
// «sous»).
bool ExclutDeterminantPluriel(Mot* x) {
  if (x->EstCategorie(53, false)) return x->DonneNombre() == 1;
  return (x->EstCategorie(4, false) || x->EstCategorie(5, false) || x->EstCategorie(6, false)) &&
         !x->AAutreLectureDeCategorie(45) && !x->AAutreLectureDeCategorie(51) && !x->AAutreLectureDeCategorie(53);
}

bool EstNomOuAdjectif(Mot* x) { return x->EstCategorie(45, false) || x->EstCategorie(51, false); }
bool EstNomOuAdjectifPluriel(Mot* x) { return EstNomOuAdjectif(x) && (x->DonneNombre() & 2); }
bool EstAdverbeSeul(Mot* x) {
  return x->EstCategorie(35, false) && !x->AAutreLectureDeCategorie(45) && !x->AAutreLectureDeCategorie(51) &&
         !x->AAutreLectureDeCategorie(53);
}

// The same past an adverb, or a noun or adjective of the singular only
// («ces vraiment dommage»; «ces très beaux jours» stays). An adverb that is
// also a singular adjective does before a singular determiner («ces juste une
// égratignure»; «ces bas pour l'hiver» stays).
bool ExclutDeterminantPlurielApresAdverbe(const Mot* m) {
  if (const Mot* a = Suivant(m, [](Mot* x) { return x->EstCategorie(35, false); }))
    if (!Suivant(m, EstNomOuAdjectifPluriel) && !a->AAutreLectureDeCategorie(53) && Suivant(a, ExclutDeterminantPluriel))
      return true;
  const Mot* adverbe = Suivant(m, EstAdverbeSeul);
  if (!adverbe || Suivant(adverbe, ExclutDeterminantPluriel)) return adverbe != nullptr;
  return Suivant(adverbe, EstNomOuAdjectif) && !Suivant(adverbe, EstNomOuAdjectifPluriel);
}

// Heuristic of ours: an adjective of the singular only before «que» («Ses vrai que c'est difficile»,
// «ces dommage qu'il pleuve»): the impersonal «c'est» + adjective + completive.
bool ExclutDeterminantPlurielDevantQue(const Mot* m) {
  const Mot* a = Suivant(m, [](Mot* x) { return x->EstCategorie(51, false); });
  return a && !Suivant(m, EstNomOuAdjectifPluriel) && Suivant(a, EstCategConjonctionDeSubordinationQue);
}

// Heuristic of ours: the negation «pas» without «ne» then a word of the
// singular only closing the clause («ses pas grave», «ces pas vrai»): the
// plural noun «pas» would take a plural adjective («ses pas lents»).
bool ExclutDeterminantPlurielApresPas(const Mot* m) {
  const Mot* pas = Suivant(m, EstMotPasAdvNeg);
  if (!pas) return false;
  const Mot* attribut = Suivant(pas, [](Mot* x) {
    return (x->EstCategorie(51, false) || x->EstCategorie(35, false)) && !(x->DonneNombre() & 2);
  });
  return attribut && !Suivant(pas, EstNomOuAdjectifPluriel) &&
         Suivant(attribut, [](Mot* x) { return x->EstCategorie(180, false) || x->EstCategorie(184, false); });
}

}  // namespace

// «cet» typed for «c'est»; also «ces» before a word no plural determiner
// stands before: «ces une bonne idée», «Ces le meilleur», «ces pour ça»,
// «Ces vraiment dommage».
bool TesteCePourCeEtre(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneNombre() == 2) {
    if (Suivant(m, ExclutDeterminantPluriel) || ExclutDeterminantPlurielApresAdverbe(m) ||
        ExclutDeterminantPlurielDevantQue(m))
      return true;
    // The noun «pas» reads too, as the subject of a plural verb the next
    // word might be: the proposal then weighs as much as the determiner.
    if (!ExclutDeterminantPlurielApresPas(m)) return false;
    const Mot* pas = Suivant(m, EstMotPasAdvNeg);
    if (Suivant(pas, [](Mot* x) { return x->EstVerbe() && (x->DonneNombre() & 2); }))
      return Ecris(certitude, confiance, 0, 100);
    // Nothing after «pas» agrees with the plural noun: the determiner waits
    // for the first parse (state 3), else its subject takes a verb it does
    // not agree with («Ses pas grave.» read with «graver»).
    m->MetsEtat(3);
    return Ecris(certitude, confiance, 1, 100);
  }
  return m->EstDrapeauMorpho2() && m->DonneNombre() == 1 && Suivant(m, EstCommencantParVoyelle);
}

// «ces» typed for «ce sont» before the plural article «les» or «des» or a
// plural possessive, which no determiner stands before: «ces les miens», «ces des amis»,
// «Ces tes affaires», «ces nos amis». «leurs» reads as an adjective too,
// which makes «ces leurs enfants» one group: there the determiner is set
// aside for the first parse (state 3).
bool TesteCesPourCeSont(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneNombre() != 2) return false;
  const Mot* d = Suivant(m, [](Mot* x) {
    return x->EstCategorie(53, false) && x->DonneNombre() == 2 &&
           (EstFormeParmi(x, {u"les", u"des"}) || x->DonneAttribut442() != 0);
  });
  if (!d) return false;
  if (d->DonneLemme().Vue() != u"leur") return true;
  m->MetsEtat(3);
  return Ecris(certitude, confiance, 1, 100);
}

// «ses» typed for «c'est» likewise: «ses juste une égratignure».
bool TesteSesPourCeEtre(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  return m->DonneNombre() == 2 && TesteCePourCeEtre(m, certitude, confiance);
}

// ---- Tests that choose their values -----------------------------------------------------

bool TesteCertainPourCertains(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  Ecris(certitude, confiance, 0, 60);
  if (m->DonneNombre() != 1) return false;
  if (Precedent(m, EstMotUnSingulier)) return false;
  if (Precedent(m, EstVerbeTrait2658) && Suivant(m, EstCategConjonctionDeSubordinationQue)) return false;
  if (Suivant(m, EstTrait1064EtNombreEgal2)) Ecris(certitude, confiance, 1, 95);
  return true;
}

bool TesteDifferentPourDifferend(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneGenre() != 1) return false;
  auto determine = [m] {
    if (Precedent(m, EstCategDeterminant53EtGenreBit1)) return true;
    const Mot* a = Precedent(m, EstAdjectifProbableMasculin);
    return a && Precedent(a, EstCategDeterminant53EtGenreBit1);
  };
  if (Suivant(m, EstNomOuNomPropreAvantSymbole) && determine()) {
    Ecris(certitude, confiance, 1, 95);
    return true;
  }
  const Mot* c = nullptr;
  if (Suivant(m, EstNomProbable)) {
    c = Suivant(m, EstCooccurrentDeDifferend);
    if (!c) return false;
  }
  if (Precedent(m, EstNomOuAdverbeComparatif)) return false;
  if (c)
    Ecris(certitude, confiance, 1, 95);
  else if (!determine())
    Ecris(certitude, confiance, 0, 75);
  else
    Ecris(certitude, confiance, 1, 85);
  return true;
}

bool TestePourquoiPourPourQuoi(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  *confiance = Precedent(m, EstPronomCe) ? 85 : 50;
  return true;
}

bool TesteMarchandPourMarcher(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (Precedent(m, EstEnOuVirgule))
    Ecris(certitude, confiance, 1, 100);
  else
    Ecris(certitude, confiance, 0, 50);
  return true;
}

// ---- Forms as written -----------------------------------------------------------------------

namespace {
// The written form is "lord", whatever the case.
bool EstEcritLord(const Mot* m) {
  const std::u16string_view t = m->DonneChaineTexte().Vue(), lord = u"lord";
  if (t.size() != lord.size()) return false;
  for (std::size_t i = 0; i < t.size(); ++i)
    if (kdt::UniCaractere::Minuscule(t[i]) != lord[i]) return false;
  return true;
}
}  // namespace

bool EstFormeLord(Mot* m, std::uint8_t*, std::uint8_t*) { return EstEcritLord(m); }

bool TesteLorsPourLorsDe(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstEcritLord(m) && !Precedent(m, EstDesPourDepuis) && Suivant(m, EstCategDeterminant53);
}

bool TesteLorsPourLorsque(Mot* m, std::uint8_t*, std::uint8_t*) { return !Precedent(m, EstDesPourDepuis); }

// ---- Letters -----------------------------------------------------------------------------

// A capital «A» opening the sentence, not the verb.
bool TesteAPourAPreposition(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->CommenceParMajuscule() && m->EstEnDebutDePhrase(true) &&
         !Suivant(m, [](Mot* x) { return x->TesteDrapeauMorpho4(); }) && !EstContexteVerbeAvoir(m);
}

// ---- Neighbours that tell the construction -------------------------------------------------

bool TesteLePourLa(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (const Mot* ne = Precedent(m, [](Mot* x) { return x->EstCategorie(20, false); }))
    if (Precedent(ne, EstCategPronomPersonnel113)) return true;
  return Precedent(m, EstCategPronomPersonnel113);
}

// «te» that no verb follows: «et».
bool TesteTePourEt(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !m->EstDrapeauMorpho2() && !m->CommenceParMajuscule() && !Suivant(m, EstVerbeOuAuxiliaire206);
}

bool EstPrecedeDeTu(Mot* m, std::uint8_t*, std::uint8_t*) { return Precedent(m, EstPronomTu); }

bool EstSuiviDeDe(Mot* m, std::uint8_t*, std::uint8_t*) { return Suivant(m, EstCategPrepositionDeSaufOrigine1A5); }

// Heuristic of ours: before a relative pronoun that follows a preposition
// («quelqu'un sur qui compter», «la table sur laquelle») «sur» is that
// preposition.
bool TesteSurSansAccentPourSur(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !Precedent(m, EstMotBienAdv) && !Suivant(m, EstPronomRelatifCompose);
}

bool EstPlurielSuiviDeQue(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 2 && Suivant(m, EstCategConjonctionDeSubordinationQue);
}

bool TesteAlentoursPourAlentour(Mot* m, std::uint8_t*, std::uint8_t*) { return !Precedent(m, EstCategDeterminant53); }

bool TesteDieuPourDieuNomPropre(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 2 && m->CommenceParMajuscule() && !Precedent(m, EstCategDeterminant53);
}

bool TesteMurPourMurAdjectif(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 1 && !Precedent(m, EstCategDeterminant53);
}

bool TesteMetrePourMettre(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 1 && Precedent(m, EstCategAdverbeComparatif36);
}

bool TesteTuPourEsTu(Mot* m, std::uint8_t*, std::uint8_t*) { return Precedent(m, EstCeElide); }

bool TesteQuiPourQueApresCe(Mot* m, std::uint8_t*, std::uint8_t*) { return Precedent(m, EstPronomCe); }
bool TesteQuiPourQue(Mot* m, std::uint8_t*, std::uint8_t*) { return !Precedent(m, EstPronomCe); }

bool TesteEstPourEstCe(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstIndPres(m) && m->DonneNombre() == 1 && m->DonnePersonnes() == 4 &&
         (!Precedent(m, [](Mot* x) { return x->EstCategorie(122, false); }) || m->EstEnDebutDePhrase(false));
}

bool TesteSuspendrePourSuspens(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstIndPres(m) && m->DonneNombre() == 1 && Precedent(m, EstCategPronomPersonnelEn);
}

bool TesteIlPourLOn(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneGenre() == 1 && m->DonneNombre() == 1 && Precedent(m, EstSiElide);
}

bool TesteEnPourEnSoi(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstEnDebutDePhrase(false) || Precedent(m, EstVerbeAdjectifOuNom);
}

bool TesteSiPourSeY(Mot* m, std::uint8_t*, std::uint8_t*) { return Suivant(m, EstVerbeOuAuxiliaire206); }

bool TesteCeluiPourCeSujet(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->DonneNombre() == 2 && Suivant(m, EstEtreInd3Pl);
}

bool TesteNotrePourNotrePronom(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Precedent(m, EstDeterminantTrait1066NonElide);
}
bool TesteNotrePourNotreDeterminant(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !Precedent(m, EstDeterminantTrait1066NonElide);
}

bool TesteLePourAuLe(Mot* m, std::uint8_t*, std::uint8_t*) { return Precedent(m, EstMotGracePreposition); }

bool TesteLongPourLongtemps(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstMotFixe(137) || m->DonneGenre() != 1 || m->DonneNombre() != 1) return false;
  if (Precedent(m, EstPourDepuisPendant)) return true;
  if (Precedent(m, EstCategDeterminant53EtGenreBit1)) return false;
  const Mot* avant = Precedent(m, [](Mot*) { return true; });
  return !(avant && Precedent(avant, EstCategDeterminant53EtGenreBit1));
}

bool TesteVoirePourVoir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (Precedent(m, EstCategVirgule)) return false;
  *confiance = 75;
  *certitude = !EstHabileteMax(m->DonneContextePerso());
  return true;
}
