// Word tests of the sequence rules on the most frequent confusions of
// written French: «a» / «à», «on» / «ont», «son» / «sont», «peu» / «peut»,
// «quant» / «quand», «leur» / «leurs», «ou» / «où»…

#include "analex/analex.h"
#include "analyse/controles_reprises.h"
#include "analyse/sequences_predicats.h"
#include "analyse/sequences_tests.h"
#include "mots/listes_de_lemmes.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/operations_lectures.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_formes_verbales.h"
#include "mots/predicats_lectures_douteuses.h"
#include "mots/predicats_mots_partages.h"
#include "mots/predicats_noms.h"
#include "mots/predicats_participes_formes_verbales.h"
#include "mots/predicats_ponctuation_limites.h"
#include "mots/predicats_prepositions.h"
#include "mots/predicats_profil_auteur.h"
#include "mots/predicats_pronoms_mots.h"
#include "mots/predicats_pronoms_que.h"

namespace {

bool EstIndPresSingulier(const Mot* m) {
  return (m->DonneModes() & 1) && (m->DonneTemps() & 1) && m->DonneNombre() == 1;
}

bool EstAdjectifSuiviDeNom(Mot* m) {
  return EstAdjectifProbableTrait1003(m) && m->TrouveMotADroite(EstNomProbable, false, true);
}

// An adjective and a noun follow the word (no past participle 208 right
// after it); without such an adjective, a probable noun.
bool EstSuiviDAdjectifEtNom(const Mot* m) {
  if (Suivant(m, [](Mot* x) { return x->EstCategorie(208, false); })) return false;
  if (const Mot* p = Suivant(m, EstCategAdjectif51EtPourcentageSup77SaufLectureDouteuse))
    if (EstAdjectifSuiviDeNom(const_cast<Mot*>(p))) return true;
  return Suivant(m, EstNomProbable);
}

// A noun built with «à» + infinitive (trait 2529) that «à» follows: «a intérêt à»,
// «a tendance à», where «a» is the verb of the locution.
bool EstNomConstruitAvecASuiviDeA(Mot* m) {
  return m->EstCategorie(45, false) && m->ATrait(2529) && Suivant(m, EstCategPrepositionASaufOrigine1A6);
}

bool SansVerbeConjugueJusquALaFin(const Mot* m);

// The head noun of the group that opens the sentence right before the word,
// with a complement in «de» («Le frère de Paul», «Le train de huit heures»);
// else null.
const Mot* TeteAvecComplementOuvrantAvant(const Mot* m) {
  const auto estDuGroupe = [](Mot* x) {
    return x->EstCategorie(45, false) || x->EstCategorie(68, false) || x->EstCategorie(71, false) ||
           x->EstCategorie(51, false) || x->EstCategorie(53, false) || x->EstCategorie(6, false);
  };
  if (!Precedent(m, [](Mot* x) { return x->EstCategorie(45, false) || x->EstCategorie(68, false); })) return nullptr;
  bool complement = false;
  for (int i = 0; i < 8 && m; ++i) {
    if (const Mot* d = Precedent(m, [](Mot* x) { return x->EstCategorie(53, false); });
        d && d->EstEnDebutDePhrase(false))
      return complement ? Suivant(d, [](Mot* x) { return x->EstCategorie(45, false); }) : nullptr;
    if (Precedent(m, [](Mot* x) { return x->EstCategorie(6, false) || x->EstMotFixe(MotFixeDuDet); }))
      complement = true;
    m = Precedent(m, estDuGroupe);
  }
  return nullptr;
}

// The subject noun that «à» follows, its determiner (an adjective between
// them at most) opening the sentence: «Mon fils à faim», «Mon petit frère à
// froid»; a plural only if it names persons («Mes enfants à faim»); else null.
// With `apresVirgule`, the determiner may open the clause after a comma
// («Au volley, chaque équipe à droit à trois touches»).
Mot* NomSujetOuvrantAvant(const Mot* m, bool apresVirgule = false) {
  Mot* nom = Precedent(
      m, [](Mot* x) { return x->EstCategorie(45, false) && ((x->DonneNombre() & 1) || EstNomDePersonne(x)); });
  if (!nom) return nullptr;
  const auto determinant = [](Mot* x) { return x->EstCategorie(53, false); };
  const Mot* d = Precedent(nom, determinant);
  if (!d)
    if (const Mot* adj = Precedent(nom, [](Mot* x) { return x->EstCategorie(51, false); }))
      d = Precedent(adj, determinant);
  return d && (d->EstEnDebutDePhrase(false) || (apresVirgule && Precedent(d, EstCategVirgule))) ? nom : nullptr;
}

// The subject noun opening the sentence before «à» typed for «avoir», and
// the confidence of that reading (`confiance`); else null.
Mot* SujetOuvrantDAvoirPourA(Mot* m, std::uint8_t* confiance) {
  // Heuristic of ours: between the subject noun opening the sentence and a
  // noun «avoir» takes bare («Mon fils à faim, que dois-je faire ?»): the tree
  // would keep «à faim» as the noun's complement in a group set before the
  // clause. After a noun other than a person's, «à» + that noun also makes a
  // complement of manner or measure («Un démarrage à froid», «La mise à mal»,
  // «Le paiement à raison de dix euros», «Un remède à tort efficace»): there
  // the bare noun must end its clause and read as nothing but a noun, or
  // take the «à» or «de» of its phrase («à droit à», «à besoin de»),
  // whatever its other readings; not the nouns of manner phrases («à raison
  // de», «mettre à mal», «le redémarrage à chaud du serveur»).
  const auto prepositionDeLocution = [](const Mot* nu) {
    return !EstFormeParmi(nu, {u"raison", u"mal", u"chaud", u"froid"}) &&
           Suivant(nu, [](Mot* x) { return x->EstCategorie(5, false) || x->EstCategorie(6, false); });
  };
  if (const Mot* nu = Suivant(m, EstNomPrisNuParAvoir))
    if (Mot* sujet = NomSujetOuvrantAvant(m, true))
      if (EstNomDePersonne(sujet) || prepositionDeLocution(nu) ||
          (!nu->TrouveMotSelon(EstCategAdjectifOuAdverbe, false, false) &&
           (nu->EstEnFinDeSegment() || Suivant(nu, EstCategVirgule) ||
            Suivant(nu, [](Mot* x) { return x->EstCategorie(180); })))) {
        *confiance = 90;
        return sujet;
      }
  // Heuristic of ours: after a subject with a complement in «de» opening
  // a sentence with no finite verb, before an indefinite or partitive
  // determiner («Le frère de Paul à une voiture.»), unless the head noun takes
  // an «à» complement («Le retour de Paul à une vie normale.»): the tree would
  // make the group in «à» a second complement of the noun; the preposition is
  // set aside.
  // So after a person's noun opening the sentence, an adjective after it or
  // a complement in «de» («Mon frère aîné à trois enfants et un chien.», «La
  // fille du boulanger à un vélo.»), before a cardinal too: no person takes
  // such a complement in «à», but for an age or a time («Ma fille à trois
  // ans.»).
  const auto determinantSuivant = [](Mot* x) { return EstTrait1064EtNombreEgal1(x) || x->EstMotFixe(MotFixeDuDet); };
  // Both readings need a determiner or a cardinal after «à»: the walk to the
  // end of the sentence is made only then.
  const bool determinant = Suivant(m, determinantSuivant) != nullptr;
  const Mot* cardinal = Suivant(m, [](Mot* x) { return x->EstCategorie(71, false); });
  if ((determinant || cardinal) && SansVerbeConjugueJusquALaFin(m)) {
    const Mot* tete = TeteAvecComplementOuvrantAvant(m);
    if (tete && determinant && !tete->AdmetRegimeAvec(4138, m, true, 5, 2616)) {
      *confiance = 85;
      return const_cast<Mot*>(tete);
    }
    Mot* personne = NomSujetOuvrantAvant(m);
    if (!personne)
      if (const Mot* adj = Precedent(m, [](Mot* x) { return x->EstCategorie(51, false); }))
        personne = NomSujetOuvrantAvant(adj);
    if (!personne && tete) personne = const_cast<Mot*>(tete);
    if (personne && EstNomDePersonne(personne) && !personne->AdmetRegimeAvec(4138, m, true, 5, 2616) &&
        (determinant || (cardinal && !Suivant(cardinal, EstTrait1349OuInfo1862)))) {
      *confiance = 85;
      return personne;
    }
  }
  return nullptr;
}

// The noun is plural: by its determiner, right before it or an adjective
// before it («Mes fils», «Le fils»: not the plural of «fil»); else by itself.
bool EstNomPluriel(const Mot* nom) {
  const auto determinant = [](Mot* x) { return x->EstCategorie(53, false); };
  const Mot* d = Precedent(nom, determinant);
  if (!d)
    if (const Mot* adj = Precedent(nom, [](Mot* x) { return x->EstCategorie(51, false); }))
      d = Precedent(adj, determinant);
  return (d ? d->DonneNombre() : nom->DonneNombre()) == 2;
}

// The pronoun «ils» or «elles» right before the word.
bool EstApresIlsOuElles(const Mot* m) {
  return Precedent(m, [](Mot* x) { return x->EstMotFixe(MotFixeIl) && x->DonneNombre() == 2; });
}

// Heuristic of ours: «à» typed for «avons» or «avez» after the subject
// «nous» or «vous» that opens its clause (the sentence, or after a comma, a
// conjunction or «que»: not the object of «Il nous à donné»), before a noun
// «avoir» takes bare or a past participle, an adverb before it at most
// («Nous à faim», «Vous à déjà fini»):
// that pronoun; before anything else the stressed pronoun may stand alone
// («Nous à Paris, eux à Lyon», «Vous à la maison ?»): null.
const Mot* NousOuVousSujetDAvoirPourA(const Mot* m) {
  const Mot* pronom = Precedent(
      m, [](Mot* x) { return x->EstMotFixe(MotFixeNousPronPers1411) || x->EstMotFixe(MotFixeVousPronPers1415); });
  if (!pronom || (!pronom->EstEnDebutDePhrase(false) && !Precedent(pronom, EstCategVirguleOuConjonctionParmi8) &&
                  !Precedent(pronom, EstCategConjonctionDeSubordinationQue)))
    return nullptr;
  if (Suivant(m, EstNomPrisNuParAvoir) || Suivant(m, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6))
    return pronom;
  // An adverb between: «Vous à déjà fini».
  const Mot* adverbe = Suivant(m, [](Mot* x) { return x->EstCategorie(35, false); });
  return adverbe && Suivant(adverbe, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6) ? pronom : nullptr;
}

}  // namespace

// ---- «a» / «à» -----------------------------------------------------------------------------

// «à» typed for the verb: «il à mangé».
namespace {
bool EstInfinitifTape(Mot* x) {
  return x->EstCategorie(151) && x->DonneModes() == 16 && !x->EstOrigineEntre1Et5(true) &&
         !x->AAutreLectureDeCategorie(205) && !x->AAutreLectureDeCategorie(208);
}
// Heuristic of ours: an infinitive that sounds unlike its participle, and
// reads as no participle («dire», «voir», «vendre»), follows «à» as typed
// («Rien à dire.», «Une maison à vendre.»): «a» would ask a second error.
bool EstInfinitifSansParticipeHomophone(Mot* x) { return EstInfinitifTape(x) && !EstVerbePremierGroupe(x); }
// So any infinitive after «rien à» («Rien à signaler, c'est parfait.»).
bool EstApresRienAvantInfinitif(Mot* m) {
  return Precedent(m, [](Mot* x) { return x->DonneLemme().Vue() == u"rien"; }) && Suivant(m, EstInfinitifTape);
}
}  // namespace

bool TesteAPourAvoir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  // After «ils» or «elles», the row that proposes «ont»; after «nous» or
  // «vous», that which proposes «avons» or «avez», but after «que», which
  // may be the relative whose clause puts its subject after the verb: «Ce
  // que nous à dit Paul» (both proposals, the tree chooses).
  if (EstApresIlsOuElles(m)) return false;
  if (const Mot* pronom = NousOuVousSujetDAvoirPourA(m);
      pronom && !Precedent(pronom, EstCategConjonctionDeSubordinationQue))
    return false;
  if (EstPrecedeDePronom113SaufSuiteAttendue(m)) return Ecris(certitude, confiance, 1, 100);
  // Heuristic of ours: so right after «ça» or «cela» opening the sentence,
  // its subject («Ça à l'air bon.»); the preposition is set aside, else the
  // noun «ça» takes it as its complement.
  if (const Mot* ca = Precedent(m, EstCaOuCela);
      ca && ca->EstEnDebutDePhrase(false)) {
    m->MetsEtat(3);
    return Ecris(certitude, confiance, 1, 100);
  }
  if (m->EstDrapeau27()) return false;
  // Heuristic of ours: after a comma or a conjunction, «à» before «quel» asks or
  // exclaims about a circumstance of the clause before it («Elle viendra, mais à
  // quelle heure ?», «et à quel prix !»), no verb of its own.
  if (Precedent(m, EstCategVirguleOuConjonctionParmi8) &&
      Suivant(m, [](Mot* x) { return x->EstMotFixe(MotFixeQuelDetInterr) || x->EstMotFixe(MotFixeQuelDetExclam); }))
    return false;
  if (std::uint8_t k = 0; const Mot* sujet = SujetOuvrantDAvoirPourA(m, &k)) {
    // A plural subject: the row that proposes «ont» takes it.
    if (EstNomPluriel(sujet)) return false;
    m->MetsEtat(3);
    return Ecris(certitude, confiance, 1, k);
  }
  if (Suivant(m, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6)) return Ecris(certitude, confiance, 1, 70);
  // Heuristic of ours: so after the relative «qui», adverbs before the
  // participle («Mon frère, qui à toujours aimé lire, …»), but the phrases
  // «à peine», «à moitié», «à demi».
  if (Precedent(m, [](Mot* x) { return x->EstCategorie(128, false); }) && ParticipeApres(m) &&
      !Suivant(m, [](Mot* x) { return EstFormeParmi(x, {u"peine", u"moitié", u"demi"}); })) {
    m->MetsEtat(3);
    return Ecris(certitude, confiance, 1, 85);
  }
  if (Suivant(m, EstContexteNonAvoirApresA) || Suivant(m, EstInfinitifSansParticipeHomophone) ||
      EstApresRienAvantInfinitif(m))
    return false;
  return Ecris(certitude, confiance, 0, 60);
}

// «à» typed for «ont» after «ils» or «elles» («Ils à mangé»), or after a
// plural subject of persons opening the sentence («Mes enfants à faim»,
// «Les voisins à raison»).
bool TesteAPourOnt(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (EstApresIlsOuElles(m)) return Ecris(certitude, confiance, 1, 100);
  if (m->EstDrapeau27()) return false;
  // Heuristic of ours: so before a past participle, after a plural noun of
  // persons whose determiner opens the sentence («Les voisins à appelé la
  // police»): no such noun takes an «à» complement made of a participle.
  if (Suivant(m, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6))
    if (Mot* nom = NomSujetOuvrantAvant(m); nom && EstNomPluriel(nom) && EstNomDePersonne(nom)) {
      m->MetsEtat(3);
      return Ecris(certitude, confiance, 1, 90);
    }
  std::uint8_t k = 0;
  Mot* sujet = SujetOuvrantDAvoirPourA(m, &k);
  if (!sujet || !EstNomPluriel(sujet) || !EstNomDePersonne(sujet)) return false;
  m->MetsEtat(3);
  return Ecris(certitude, confiance, 1, k);
}

// «à» typed for «avons» or «avez» after «nous» or «vous» («Nous à faim»,
// «Vous à raison»): the proposal takes the pronoun's person.
bool TesteAPourAvonsOuAvez(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  const Mot* pronom = NousOuVousSujetDAvoirPourA(m);
  if (!pronom) return false;
  if (Precedent(pronom, EstCategConjonctionDeSubordinationQue)) return Ecris(certitude, confiance, 0, 90);
  m->MetsEtat(3);
  return Ecris(certitude, confiance, 1, 100);
}

// The verb typed for the preposition: «il a mangé a la maison».
bool TesteAvoirPourA(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  // «Quand a lui,» for «Quant à lui,»: before the comma, the participle of
  // «luire» is no reading of the auxiliary's.
  if (Precedent(m, [](Mot* x) {
        return x->EstMotFixe(MotFixeQuandConj479) || x->EstMotFixe(MotFixeQuandConj540) ||
               x->EstMotFixe(MotFixeQuandAdvInterr);
      }))
    if (const Mot* lui = Suivant(
            m, [](Mot* x) { return x->EstMotFixe(MotFixeLuiPronPers449) || x->EstMotFixe(MotFixeLuiPronPers1394); });
        lui && Suivant(lui, EstCategVirgule))
      return Ecris(certitude, confiance, 1, 100);
  if (EstContexteVerbeAvoirSaufDeterminant(m)) return false;
  // «le thé a le café»: before «le» or «les» and a noun the verb is the
  // likely reading, the preposition an uncertain one the tree only takes
  // where the verb fails; it then reads «à le» as the contraction «au».
  if (m->TrouveMotADroite(EstContexteAvoirParticipe, false, true)) return Ecris(certitude, confiance, 0, 40);
  // The leave-taking «à plus tard» closing its clause: the auxiliary's tree
  // would take a word before the comma as subject («Salut, a plus tard !»).
  if (const Mot* plus = Suivant(m, [](Mot* x) { return x->EstMotFixe(MotFixePlusAdvCompar); }))
    if (const Mot* tard = Suivant(plus, [](Mot* x) { return x->EstMotFixe(MotFixeTard); });
        tard && Suivant(tard, [](Mot* x) { return x->EstCategorie(180); }))
      return Ecris(certitude, confiance, 1, 100);
  // Heuristic of ours: so is «à bientôt» / «à demain» after a comma («Merci
  // pour votre aide, a bientôt.»): the noun before the comma is no subject
  // of the auxiliary, and the letter «a» would be set in apposition to it,
  // the adverb for its complement: that reading is set aside (state 3).
  if (Precedent(m, EstCategVirgule))
    if (const Mot* quand = Suivant(m, [](Mot* x) {
          return x->EstMotFixe(MotFixeDemain) || x->DonneFormeCanonique().Vue() == u"bientôt";
        });
        quand && Suivant(quand, [](Mot* x) { return x->EstCategorie(180); })) {
      if (Mot* lettre = m->TrouveLectureDeCategorie(45, false)) lettre->MetsEtat(3);
      return Ecris(certitude, confiance, 1, 100);
    }
  if (m->CommenceParMajuscule() && m->EstEnDebutDePhrase(true) &&
      !Suivant(m, [](Mot* x) { return x->TesteDrapeauMorpho4(); })) {
    if (!Precedent(m, EstVerbeSansAutreLecture) || Suivant(m, EstFormeVerbale)) return false;
    return Ecris(certitude, confiance, 0, 50);
  }
  const ContextePerso* perso = m->DonneContextePerso();
  if (Suivant(m, EstNomApresPrepositionRegie)) {
    const bool c = EstHabiletePasMax(perso);
    return Ecris(certitude, confiance, c, c ? 75 : 50);
  }
  if (Suivant(m, EstNomConstruitAvecASuiviDeA)) return Ecris(certitude, confiance, 0, 50);
  std::uint8_t a = 80;
  if (Suivant(m, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6)) {
    if (!Suivant(m, EstTrait2665NomAvantPreposition)) {
      if (!Suivant(m, EstParticipe205OuAuxiliaire207Classe1SaufOrigine1A6)) return false;
      return Ecris(certitude, confiance, 0, 40);
    }
    a = 75;
  }
  if (EstHabiletePasMax(perso)) return Ecris(certitude, confiance, 1, a);
  return Ecris(certitude, confiance, 0, 50);
}

// ---- «on» / «ont», «son» / «sont» ---------------------------------------------------------

bool TesteOnPourOnt(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->EstDrapeauMorpho4() || Precedent(m, EstIlNonElide)) return false;
  return Suivant(m, EstMotAvoirTemps8Personne4Singulier);
}

bool TesteOnPourOntSelonContexte(Mot* m, std::uint8_t* certitude, std::uint8_t*) {
  return EstContexteVerbeAvoirApresOn(m, certitude);
}

// The noun «son» typed for «sont».
bool TesteSonPourSont(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneNombre() != 1) return false;
  if (!Suivant(m, EstCategDeuxPoints) && !Precedent(m, EstNeOuPronomPersonne3))
    return Ecris(certitude, confiance, 0, 40);
  return Ecris(certitude, confiance, 1, 100);
}

// The plural noun «sons» typed for the determiner «son».
bool TesteSonPourSonDeterminant(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneNombre() == 1) return false;
  if (EstSuiviDAdjectifEtNom(m)) return Ecris(certitude, confiance, 1, 85);
  Ecris(certitude, confiance, 0, 30);
  return EstHabiletePasMaxOuMinSelonOption(m->DonneContextePerso());
}

// ---- «quant», «leur» ----------------------------------------------------------------------

bool TesteQuantPourQuand(Mot* m, std::uint8_t*, std::uint8_t*) { return !EstSuiviDeA(m); }

bool TesteLeurPourLui(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (m->DonneNombre() != 2) return false;
  // Heuristic of ours: so before an infinitive that is no plural noun: the
  // noun it also reads as would disagree with «leurs» («Il faut leurs dire»).
  const bool infinitif =
      Suivant(m, [](Mot* x) { return x->EstCategorie(151, false) && (x->DonneModes() & 16); }) &&
      !Suivant(m, [](Mot* x) { return x->EstCategorie(45, false) && (x->DonneNombre() & 2); });
  *confiance = infinitif || Suivant(m, EstVerbeOuAuxiliaireSur) || Precedent(m, EstPronom113SurSansVoisin) ? 100 : 60;
  return true;
}

// ---- «peu», «peut», «peut-être» -------------------------------------------------------------

bool TestePeuPourPeutEtre(Mot* m, std::uint8_t*, std::uint8_t*) {
  return Precedent(m, EstVerbeOuAuxiliaire206) || m->EstEnDebutDePhrase(false);
}

// Word 2 of «peu être» and «peut être»: the infinitive «être», unless a
// participle follows a «peut» that no auxiliary precedes.
bool EstEtreInfinitifHorsAuxiliaire(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!EstMotEtreVEtModesEgal16(m)) return false;
  if (Suivant(m, EstParticipe205OuAuxiliaire207SansLectureConcurrente))
    if (const Mot* p = Precedent(m, EstPouvoirInd3Sg))
      if (!Precedent(p, EstCategAuxiliaire206OuCategVerbeEtMotAvoirOuCategVerbeEtMotEtreV)) return false;
  return true;
}

bool TestePeuPourPouvoir(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !EstContexteAdverbePeu(m) && !EstContexteVerbePouvoir(m) &&
         !Precedent(m, EstTrait1064EtNombreEgal1EtGenreEgal1) &&
         !Precedent(m, EstCategAdverbe35OuAdverbeCorrelatifEtTrait1022);
}

bool TestePeuPourPouvoirSur(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstContexteVerbePouvoir(m) && !EstContexteAdverbePeu(m);
}

bool TestePouvoirPourPeu(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstIndPresSingulier(m) && m->DonnePersonnes() != 1 && !Suivant(m, EstMotEtreVEtModesEgal16) &&
         !EstContexteVerbePouvoir(m);
}

bool TestePouvoirPourPeuDe(Mot* m, std::uint8_t*, std::uint8_t*) {
  return EstIndPresSingulier(m) && m->DonnePersonnes() != 1 && Suivant(m, EstCategPrepositionDeSaufOrigine1A5) &&
         !EstContexteVerbePouvoir(m);
}

// «ai» or a singular present subjunctive of «avoir» typed for «est»: «elle ai
// ravie». Sure when no «je» stands anywhere in the segment.
bool TesteAiPourEst(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  const bool subjonctif = m->DonneTemps() == 1 && m->DonneNombre() == 1 && (m->DonneModes() & 2) &&
                          (m->DonnePersonnes() & 7) && !m->EstDrapeau25();
  const bool premiere = EstIndPres1SgHorsMajuscules(m);
  if (!subjonctif && !premiere) return false;
  if (premiere && !m->EstEnDebutDePhrase(false) && !Precedent(m, EstNeEnDebut) &&
      !m->ChercheMotAGauche(EstPronomJeSingulier, false, 0) && !m->ChercheMotADroite(EstPronomJeSingulier, false, 0))
    return Ecris(certitude, confiance, 1, 80);
  if (m->DonneModes() == 2 && m->DonneTemps() == 1 && m->DonneNombre() == 1 && m->DonnePersonnes() == 4 &&
      !m->EstDrapeau25()) {
    if (const Mot* il = m->ChercheMotAGauche(EstIlMasculinSingulier, false, 2);
        il && !Precedent(il, EstCategConjonctionDeSubordinationQue))
      return Ecris(certitude, confiance, 1, 100);
    // Heuristic of ours: so after «ça» or «cela» opening the sentence, no
    // «que» before it («Ça m'ait égal»).
    if (const Mot* ca = m->ChercheMotAGauche(EstCaOuCela, false, 2);
        ca && ca->EstEnDebutDePhrase(false))
      return Ecris(certitude, confiance, 1, 100);
  }
  return Ecris(certitude, confiance, 0, 30);
}

// «es» / «est» typed for «ai»: «Je leur est dit», «C'est moi qui est dit».
bool TesteEsPourAie(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if ((m->DonnePersonnes() & 1) || m->DonneNombre() != 1 || m->DonneTemps() != 1 || m->DonneModes() != 1) return false;
  if (Suivant(m, EstCooccurrentDAvoirFiable)) {
    *confiance = 100;
    return true;
  }
  // After «je» the row is certain but writes no confidence, which would give its
  // proposal a weight of 0 that no tree can use: it gets the confidence of the
  // «moi qui» case.
  if (Precedent(m, EstJeOuPronomApresJe)) {
    *confiance = 95;
    return true;
  }
  const Mot* qui = Precedent(m, EstMotQuiRelatif);
  if (!qui)
    if (const Mot* ne = Precedent(m, EstCategAdverbeNegatifNe)) qui = Precedent(ne, EstMotQuiRelatif);
  if (!qui) return false;
  const Mot* moi = Precedent(qui, EstMotMoi);
  if (!moi) return false;
  if (!Precedent(moi, EstMotEtreV)) {
    const Mot* pas = Precedent(moi, EstMotNonOuPas);
    if (!pas || !Precedent(pas, EstMotEtreV)) return false;
  }
  *confiance = 95;
  return true;
}

bool TestePouvoirPourPeutEtre(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!EstNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1(m)) return false;
  if (const RelaisAnalex* a = m->DonneAnalex())
    if (a->TrouveMotEnglobant(m, EstMotPeutEtre, false, false)) return false;
  if (Precedent(m, EstCategVirgule))
    if (const Mot* e = Suivant(m, EstMotEtreVEtModesEgal16))
      if (Suivant(e, EstCategVirgule)) return Ecris(certitude, confiance, 1, 50);
  return Ecris(certitude, confiance, 0, 65);
}

// ---- «ou» / «où» --------------------------------------------------------------------------

namespace {

// The language model prefers the word as written to the replacement text
// (capitalised when the word starts its sentence).
bool EcritEstMieux(Mot* m, const char* remplacement, const char* capitale) {
  const kdt::ChaineN r(m->EstEnDebutDePhrase(false) ? capitale : remplacement);
  return m->CalculeScoreModeleDeLangue(kdt::ChaineN()) > m->CalculeScoreModeleDeLangue(r);
}

// Between two nouns the second of which ends the clause: no verb follows for
// the relative or the interrogative adverb, even after a noun of time («Il
// viendra lundi où mardi.»; «le jour où il viendra» has one).
bool EstEntreDeuxNomsEnFinDeProposition(Mot* ou) {
  const auto nom = [](Mot* x) { return x->EstCategorie(45, false); };
  const Mot* apres = Suivant(ou, nom);
  if (!apres || !Precedent(ou, nom)) return false;
  // An adjective may follow the second noun («lundi où mardi prochain»).
  if (const Mot* adjectif = Suivant(apres, [](Mot* x) { return x->EstCategorie(51, false); })) apres = adjectif;
  return apres->EstEnFinDeSegment() || Suivant(apres, [](Mot* x) { return x->EstCategorie(180, false); }) ||
         Suivant(apres, EstCategVirgule);
}

}  // namespace

// «où» typed for the conjunction.
bool TesteOuPourOuConjonction(ContexteAnalyse*, Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (EcritEstMieux(m, "ou", "Ou")) return false;
  bool f = false;
  if (Suivant(m, EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5))
    if (const Mot* v = m->ChercheMotAGauche(EstVerbeOuAuxiliaire206EtModesBit16SaufOrigine1A5, false, 0))
      f = v->ChercheMotAGauche(EstTrait2042, false, 3);
  if (!f && Suivant(m, EstCategPronomPersonnel113))
    if (const Mot* o = m->ChercheMotADroite(EstCategConjonctionDeCoordinationOu, true, 0))
      f = Suivant(o, EstCategPronomPersonnel113);
  if (f) return Ecris(certitude, confiance, 1, 75);
  if (EstEntreDeuxNomsEnFinDeProposition(m)) {
    // Heuristic of ours: before a comma and a preposition or a subject
    // pronoun («lundi où mardi, selon le temps», «Lundi où mardi, je
    // viendrai»), no apposition to the second noun, a common one (a name may
    // be the subject of a relative with an aside: «où Pierre, selon lui, est
    // né»): the typed readings are
    // set aside for the first parse (state 3), else the relative with no verb
    // takes what follows the comma.
    const Mot* nom = Suivant(m, [](Mot* x) { return x->EstCategorie(45, false); });
    const Mot* virgule = nom->CommenceParMajuscule() ? nullptr : Suivant(nom, EstCategVirgule);
    if (virgule && (Suivant(virgule, EstPrepositionSimple) || Suivant(virgule, EstCategPronomPersonnel113))) {
      MetsEnAttenteLesLectures(m, [](Mot* x) { return x->EstCategorie(41, false) || x->EstCategorie(143, false); });
    }
    return Ecris(certitude, confiance, 1, 75);
  }
  if (Precedent(m, EstDeOuJusqueElideOuTrait1349) || Suivant(m, EstMotOnOuLOn) || m->EstEnDebutDePhrase(false) ||
      Suivant(m, EstInfinitifOuSuiviDeVerbe2Pl))
    return false;
  if (const Mot* b = Suivant(m, EstMotBienNOuBienAdvOuBienAdj))
    if (Suivant(b, EstMotMeme)) return Ecris(certitude, confiance, 1, 75);
  if (Precedent(m, EstNomApresDe) && Suivant(m, EstCategPrepositionDeSaufOrigine1A5))
    return Ecris(certitude, confiance, 1, 75);
  return Ecris(certitude, confiance, 0, 50);
}

// «ou» typed for the relative pronoun «où», before «on».
bool TesteOuPourOuPronom(ContexteAnalyse* contexte, Mot* m, std::uint8_t*, std::uint8_t*) {
  // The cheap neighbour test first: the other two weigh the whole context.
  return Suivant(m, EstMotOnOuLOn) && !EcritEstMieux(m, "où", "Où") && !EstContexteConjonctionOu(contexte, m);
}

// «ou» typed for «où», adverb or pronoun.
namespace {

// A verb that an indirect question follows («savoir», «demander», «ignorer»,
// «comprendre», «voir», «oublier», «montrer», «rappeler», «dire»).
bool EstVerbeDeQuestionIndirecte(Mot* x) {
  for (NoMotFixe n : {MotFixeSavoir, MotFixeDemander, MotFixeIgnorer, MotFixeComprendre, MotFixeVoir, MotFixeOublier,
                MotFixeMontrer, MotFixeRappeler, MotFixeDire})
    if (x->EstMotFixe(n)) return true;
  return false;
}

// Heuristic of ours: «ou» right after such a verb (or its «pas») and before a
// verb that cannot share its subject (another person or number, «être» or
// «aller», an infinitive) opens the indirect question («Tu sais ou est la
// télécommande ?», «Je ne sais pas ou aller.»): «où».
bool EstOuDeQuestionIndirecte(Mot* m) {
  const Mot* avant = Precedent(m, EstVerbeDeQuestionIndirecte);
  if (!avant)
    if (const Mot* pas = Precedent(m, EstMotPasAdvNeg)) avant = Precedent(pas, EstVerbeDeQuestionIndirecte);
  // So after such a verb in the imperative and its pronoun, before a subject
  // pronoun and its present verb ending the question («Dis-moi ou tu vas.»,
  // «Dis-moi ou tu habites maintenant.»); an infinitive after that verb keeps
  // the threat («Dis-moi ou tu vas le regretter.»).
  if (!avant)
    if (const Mot* pronom = Precedent(m, EstPronomComplementImperatif))
      if (Precedent(pronom, [](Mot* x) {
            return EstVerbeDeQuestionIndirecte(x) && (x->DonneModes() & kModeImperatif);
          }))
        if (const Mot* sujet = Suivant(m, EstCategPronomPersonnel113))
          if (const Mot* v = Suivant(sujet, [](Mot* x) {
                return x->EstCategorie(151, false) && (x->DonneModes() & 1) && (x->DonneTemps() & 1);
              }))
            return !Suivant(v, [](Mot* x) { return x->DonneModes() == 16 || x->EstCategorie(148, false); }) &&
                   SansVerbeConjugueJusquALaFin(v);
  if (!avant) return false;
  return Suivant(m, [](Mot* x) {
           if (!x->EstCategorie(151, false) || x->DonneModes() == 0) return false;
           if (x->DonneModes() == 16 || x->EstMotFixe(MotFixeEtreV) || x->EstMotFixe(MotFixeAller)) return true;
           const Mot* v = Precedent(Precedent(x, Tout), EstVerbeDeQuestionIndirecte);
           return v && v->DonneModes() != 16 &&
                  ((v->DonnePersonnes() & x->DonnePersonnes()) == 0 || v->DonneNombre() != x->DonneNombre());
         }) != nullptr;
}

}  // namespace

bool TesteOuPourOuOu(ContexteAnalyse* contexte, Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  // After «oui» or «non», which no relative nor indirect question follows,
  // «ou» offers the other answer: «Tu dis oui ou tu dis non ?».
  if (Precedent(m,
                [](Mot* x) { return x->EstMotFixe(MotFixeOuiAdv) || x->EstMotFixe(MotFixeOuiN) || EstMotNonAdv(x); }))
    return false;
  if (!EstOuAccentuePlusProbable(contexte, m, 0) || EstContexteConjonctionOu(contexte, m)) return false;
  // Heuristic of ours: after «de» + determiner + a noun of time or place, and
  // before a subject pronoun with its verb, «où» wins over the coordination of
  // two clauses the tree would build («Je me souviens du jour ou nous nous
  // sommes rencontrés»): the typed conjunction is set aside.
  if (const Mot* nom = Precedent(m, EstTrait1349OuInfo1862))
    if (Precedent(nom, [](Mot* d) {
          return d->EstCategorie(53, false) && Precedent(d, [](Mot* x) { return x->EstCategorie(6, false); });
        }))
      if (const Mot* sujet =
              Suivant(m, [](Mot* x) { return EstCategPronomPersonnel113(x) && !x->EstDrapeauMorpho4(); });
          sujet && Suivant(sujet, EstVerbeOuPronomAvantVerbe))
        m->MetsEtat(3);
  if (EstOuDeQuestionIndirecte(m)) {
    m->MetsEtat(3);
    *confiance = 100;
  } else if (m->EstEnDebutDePhrase(false) || Precedent(m, EstTrait1349OuInfo1862OuApresVirgule))
    *confiance = 100;
  else
    *confiance = Precedent(m, EstMotParPrep) ? 100 : 80;
  return true;
}

// ---- «et» / «est», «la» / «là» ------------------------------------------------------------

namespace {

// A simple preposition, or «jusque» («absent jusqu'à vendredi»).
bool EstPrepositionOuJusque(Mot* m) { return EstPrepositionSimple(m) || m->EstCategorie(7, false); }

// The genders and numbers of the probable noun readings just before `apres`:
// «fils» reads both as «fil» plural and as «fils».
struct GenresNombres {
  int genre = 0, nombre = 0;
  bool relatif = false;  // the subject is the antecedent of «qui»
  bool ceRelatif = false;  // the subject is «ce» + a relative clause («Ce que tu dis et vrai.»)
};
GenresNombres GenresNombresDesNomsAvant(const Mot* apres) {
  GenresNombres gn;
  apres->TrouveMotAGaucheSelonFonction(
      [&gn](Mot* x) {
        if (EstNomProbable(x)) {
          gn.genre |= x->DonneGenre();
          gn.nombre |= x->DonneNombre();
        }
        return false;
      },
      false, true);
  return gn;
}

// «Ce que tu dis et vrai.»: a finite verb right before «et» ends a relative
// clause in «que» or «qui» whose antecedent «ce» opens the sentence or a
// clause; that «ce», else null.
const Mot* CeRelatifOuvrantAvant(const Mot* et) {
  const auto estRelatif = [](Mot* x) { return x->EstCategorie(126, false) || x->EstCategorie(128, false); };
  const Mot* m = Precedent(et, EstVerbeConjugue);
  for (int i = 0; i < 6 && m; ++i) {
    if (const Mot* relatif = Precedent(m, estRelatif))
      if (const Mot* ce = Precedent(relatif, EstPronomCe))
        return ce->EstEnDebutDePhrase(false) || Precedent(ce, EstCategVirgule) ? ce : nullptr;
    m = Precedent(m, Tout);
  }
  return nullptr;
}

// The subject that opens the clause of «et», with its genders and numbers:
// a noun with its determiner (the head noun of its complements in «de» +
// determiner + noun: «L'écran de mon portable et cassé.») opening the
// sentence or a clause, a subject «elle», or the antecedent of a relative
// «qui» right before «et» («la fenêtre qui et cassée»); else null.
const Mot* SujetOuvrantAvantEt(const Mot* et, GenresNombres& gn) {
  const auto estDeterminant = [](Mot* x) { return x->EstCategorie(53, false); };
  if (const Mot* ce = CeRelatifOuvrantAvant(et)) {
    gn = GenresNombres{1, 1, false, true};
    return ce;
  }
  if (const Mot* qui = Precedent(et, [](Mot* x) { return x->EstCategorie(128, false); })) {
    const Mot* antecedent = Precedent(qui, EstNomProbable);
    if (!antecedent || !Precedent(antecedent, estDeterminant)) return nullptr;
    gn = GenresNombresDesNomsAvant(qui);
    gn.relatif = true;
    return antecedent;
  }
  const Mot* apresNom = et;
  const Mot* nom = Precedent(et, EstNomProbable);
  const Mot* d = nom ? Precedent(nom, estDeterminant) : nullptr;
  if (!nom && (nom = Precedent(et, [](Mot* x) {
                 return EstCategPronomPersonnel113(x) && x->DonnePersonnes() == 4 && x->DonneGenre() == 2 &&
                        x->DonneNombre() == 1;
               })))
    d = nom;
  // Up the complements in «de» to the head noun, a bare noun after «de»
  // too («Le mode d'emploi et disponible.»).
  const auto estDe = [](Mot* x) { return x->EstCategorie(6, false); };
  for (int i = 0; i < 2 && nom && d != nom; ++i) {
    const Mot* de = d ? Precedent(d, estDe) : nullptr;
    if (!de) de = Precedent(nom, estDe);
    // «du» read whole is no determiner after «de»: its «le» is.
    if (!de)
      if (const Mot* le = Precedent(nom, [](Mot* x) {
            return x->EstCategorie(53, false) && Precedent(x, [](Mot* y) { return y->EstCategorie(6, false); });
          }))
        de = Precedent(le, estDe);
    const Mot* tete = de ? Precedent(de, EstNomProbable) : nullptr;
    const Mot* dTete = tete ? Precedent(tete, estDeterminant) : nullptr;
    if (!dTete) break;
    apresNom = de;
    nom = tete;
    d = dTete;
  }
  // Heuristic of ours: a clause also opens after «que», a subordinating conjunction or an interrogative adverb
  // («Je sais que le train et en retard.», «Voilà pourquoi le train et en retard.»).
  if (!d || !(d->EstEnDebutDePhrase(false) || Precedent(d, EstCategVirgule) || Precedent(d, [](Mot* x) {
                return x->EstCategorie(157, false) || x->EstCategorie(170, false) || x->EstCategorie(171, false) ||
                       x->EstCategorie(174, false) || x->EstCategorie(41, false);
              })))
    return nullptr;
  gn = d == nom ? GenresNombres{nom->DonneGenre(), nom->DonneNombre(), false} : GenresNombresDesNomsAvant(apresNom);
  return nom;
}

// No finite verb from the word to the end of its sentence: «Mon frère et
// malade depuis lundi.»; a word that is also a noun counts as the noun («de
// mauvaises herbes»).
bool SansVerbeConjugueJusquALaFin(const Mot* m) {
  for (int i = 0; i < 16 && m && !m->EstEnFinDeSegmentOuAvantSeparateur(); ++i) {
    if (Suivant(m, EstVerbeConjugue) && !Suivant(m, [](Mot* x) { return x->EstCategorie(45, false); })) return false;
    m = Suivant(m, Tout);
  }
  return m != nullptr;
}

// A word ending the clause of the attribute: the end of the sentence, a
// sign, a coordination of its own clause («Mon frère et grand et il joue au
// basket.»), a preposition (a word that is also an adverb before one
// quantifies it: «elle et bien d'autres»), or a complement of time.
bool FinitLaPropositionDeLAttribut(const Mot* a) {
  return a->EstEnFinDeSegment() || Suivant(a, EstCategDansListeB) || Suivant(a, EstCategConjonctionDeCoordination157Ou164) ||
         (Suivant(a, EstPrepositionOuJusque) && !a->AAutreLectureDeCategorie(35)) || FinitLaPhraseSaufCirconstanciel(a);
}

// An adverb with no noun or adjective reading right after the word («parti
// tôt»); else the word itself.
const Mot* AdverbeApres(const Mot* m) {
  const Mot* a = Suivant(m, [](Mot* x) {
    return x->EstCategorie(35, false) && !x->AAutreLectureDeCategorie(45) && !x->AAutreLectureDeCategorie(51);
  });
  return a ? a : m;
}

// Heuristic of ours: past the attribute (and an adverb), «et» opens a clause
// with its own subject, a determined noun or a subject pronoun, before a
// singular verb («Le ciel et bleu et la mer est calme.»): nouns coordinated
// up to that subject would want a plural verb.
bool ClauseSinguliereApresAttribut(const Mot* attribut) {
  const Mot* c = Suivant(AdverbeApres(attribut), EstCategConjonctionDeCoordination157Ou164);
  if (!c) return false;
  const Mot* sujet = nullptr;
  if (const Mot* d = Suivant(c, [](Mot* x) { return x->EstCategorie(53, false); }))
    sujet = Suivant(d, EstNomProbable);
  else
    sujet = Suivant(c, [](Mot* x) { return EstCategPronomPersonnel113(x) && !x->TesteDrapeauMorpho4(); });
  const Mot* verbe = sujet ? Suivant(sujet, EstVerbeConjugue) : nullptr;
  return verbe && verbe->DonneNombre() == 1;
}

// «Le repas et prêt.», «…, mon frère et content.», «… et la box et éteinte.»,
// «Elle et partie.»: after the subject that opens the clause, an adjective or
// participle that agrees with it ends the clause after «et» (a relative one
// also before the verb of the main clause: «Le chat qui et noir dort.»): that
// attribute, else null.
const Mot* AttributFinalApresNomDetermine(const Mot* et) {
  GenresNombres gn;
  if (!SujetOuvrantAvantEt(et, gn)) return nullptr;
  // A simple past in -it that sounds like its participle in -i stands for it
  // too («Mon frère et partit hier.»): the verb-form checks, which run after
  // this rule, propose the participle once «est» is proposed.
  static const kdt::ChaineN kFinIt("it");
  const auto accorde = [&gn](Mot* x) {
    if (x->EstCategorie(151, false) && (x->DonneModes() & 1) && (x->DonneTemps() & kTempsPasseSimple) &&
        x->DonneNombre() == 1 && (x->DonnePersonnes() & 4) && (gn.nombre & 1) && x->FormeTerminePar(kFinIt)) {
      const kdt::ChaineN& forme = x->DonneChaine();
      kdt::ChaineN participe;
      x->Conjugue(participe, 64, 0, 0, 1, 1, x->DonneOptionsGraphie());
      return participe == forme.SousChaine(0, forme.Longueur() - 1);
    }
    return (x->EstCategorie(51, false) || x->EstCategorie(205, false) || x->EstCategorie(208, false)) &&
           (x->DonneGenre() & gn.genre) && (x->DonneNombre() & gn.nombre);
  };
  // Up to two adverbs may stand before the attribute: «Mon frère et très
  // content.», «elle et très bien située»; «bien» also reads as an adjective.
  const Mot* avant = et;
  for (int i = 0; i < 3 && avant; ++i) {
    const Mot* attribut = avant->TrouveMotADroiteSelonFonction(accorde, false, true);
    if (attribut && (FinitLaPropositionDeLAttribut(attribut) || (gn.relatif && Suivant(attribut, EstVerbeConjugue)) ||
                     Suivant(AdverbeApres(attribut), EstCategConjonctionDeCoordination157Ou164)))
      return attribut;
    avant = Suivant(avant, [](Mot* x) { return x->EstCategorie(35, false); });
  }
  return nullptr;
}

// A preposition that places its noun: «sur», «sous», «dans», «chez»,
// «devant», «derrière».
bool EstPrepositionDeLieu(Mot* x) {
  return x->EstMotFixe(MotFixeSurPrep) || x->EstMotFixe(MotFixeSousPrep) || x->EstMotFixe(MotFixeDans) ||
         x->EstMotFixe(MotFixeChez) || x->EstMotFixe(MotFixeDevant) || x->EstMotFixe(MotFixeDerrierePrep);
}

// Heuristic of ours: «en» and a bare noun ending the clause, in a sentence
// with no finite verb, are the attribute of the opening subject («Le
// radiateur et en panne depuis lundi.», «Mon frère et en vacances.»); so a
// group of place, its determiner before the noun («Le chat et sur le
// canapé.»). `gn` gets the subject's gender and number.
bool AttributDeLieuApresEt(Mot* m, GenresNombres& gn) {
  const auto estNom = [](Mot* x) { return x->EstCategorie(45, false); };
  const Mot* nom = nullptr;
  const Mot* lieu = nullptr;
  if (const Mot* en = Suivant(m, [](Mot* x) { return x->EstMotFixe(MotFixeEnPrep); }))
    nom = Suivant(en, estNom);
  else if ((lieu = Suivant(m, EstPrepositionDeLieu)))
    if (const Mot* d = Suivant(lieu, [](Mot* x) { return x->EstCategorie(53, false); })) nom = Suivant(d, estNom);
  if (!nom || !FinitLaPropositionDeLAttribut(nom) || !SujetOuvrantAvantEt(m, gn) || gn.relatif ||
      !SansVerbeConjugueJusquALaFin(nom))
    return false;
  // A preposition that is also a noun («devant», «derrière») would be
  // coordinated with the subject: the conjunction is set aside.
  if (lieu && lieu->AAutreLectureDeCategorie(45)) m->MetsEtat(3);
  return true;
}

// «et» before the attribute `attribut` that agrees with the subject opening
// the clause: «est» (or «sont»), sure where no other reading holds.
bool EtPourEtreAvantAttribut(Mot* m, const Mot* attribut, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (attribut->EstCategorie(151, false)) return Ecris(certitude, confiance, 1, 85);
  // Heuristic of ours: an adverb that also reads as a noun after «et» would
  // make a coordination of nouns of the clause («La porte et mal fermée.»).
  const bool adverbeNom =
      Suivant(m, [](Mot* x) { return x->EstCategorie(35, false) && x->AAutreLectureDeCategorie(45); }) != nullptr;
  // Heuristic of ours: so a group after the attribute in a sentence with no
  // finite verb («Mon père et absent jusqu'à vendredi.»): it would be that
  // of two coordinated nouns with no verb; so an attribute with no noun
  // reading ending it («La pièce d'identité et obligatoire.»).
  const bool groupeSansVerbe =
      (Suivant(attribut, EstPrepositionOuJusque) ||
       (!adverbeNom && attribut->EstEnFinDeSegmentOuAvantSeparateur() && !attribut->AAutreLectureDeCategorie(45))) &&
      SansVerbeConjugueJusquALaFin(attribut);
  if (groupeSansVerbe || ClauseSinguliereApresAttribut(attribut)) return Ecris(certitude, confiance, 1, 85);
  // Heuristic of ours: the attribute ending a sentence with no finite verb
  // after it is set aside from the coordinations of nouns, its conjunction
  // sure, in three cases. After an adverb, as no bare noun takes one («Le
  // restaurant et souvent complet.»). After a subject with a determined
  // complement in «de», when it disagrees with that determiner («La maison
  // de mes parents et grande.»). After «ce» + relative, with which no bare
  // noun or adjective is coordinated (its tree would tie with that of «est»).
  GenresNombres sujet;
  const Mot* tete = SujetOuvrantAvantEt(m, sujet);
  const Mot* complement = Precedent(m, EstNomProbable);
  const Mot* dComplement =
      complement ? Precedent(complement, [](Mot* x) { return x->EstCategorie(53, false); }) : nullptr;
  const bool desaccordAvecLeComplement =
      tete && dComplement && tete != complement && !sujet.relatif && !sujet.ceRelatif &&
      (!(dComplement->DonneGenre() & attribut->DonneGenre()) ||
       !(dComplement->DonneNombre() & attribut->DonneNombre()));
  const bool adverbeAvant = Suivant(m, [](Mot* x) { return x->EstCategorie(35, false); }) != nullptr;
  if (attribut->EstEnFinDeSegmentOuAvantSeparateur() && SansVerbeConjugueJusquALaFin(attribut) &&
      ((!adverbeNom && (adverbeAvant || desaccordAvecLeComplement)) || (tete && sujet.ceRelatif))) {
    m->MetsEtat(3);
    return Ecris(certitude, confiance, 1, 85);
  }
  return Ecris(certitude, confiance, 0, adverbeNom ? 50 : 30);
}

}  // namespace

bool TesteEtPourEtre(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  const ContextePerso* perso = m->DonneContextePerso();
  // «ne» never stands before «et», nor a hyphenated subject after it: «Ce
  // n'et pas grave.», «Ton frère et-il rentré ?» want «est».
  if (const Mot* ne = Precedent(m, EstCategAdverbeNegatifNe))
    if (!Precedent(ne, [](Mot* x) { return EstCategPronomPersonnel113(x) && x->DonneNombre() == 2; }))
      return Ecris(certitude, confiance, 1, 100);
  if (Suivant(m, [](Mot* x) {
        return EstCategPronomPersonnel113(x) && x->TesteDrapeauMorpho4() && x->DonneNombre() == 1 &&
               x->DonnePersonnes() == 4;
      }))
    return Ecris(certitude, confiance, 1, 100);
  if (EstHabiletePasMax(perso) && m->TrouveMotAGauche(EstPronomAvantEt, false, false))
    return Ecris(certitude, confiance, 1, 85);
  if (!EstHabiletePasMaxOuMinSelonOption(perso)) return false;
  const Mot* je = Precedent(m, EstPronomJe);
  if (je && je->EstDrapeauMorpho2() && !je->EstDrapeau25()) return Ecris(certitude, confiance, 0, 30);
  // No clause has a noun, «et» and a lone simple past: that verb stands for
  // the participle after «est» as surely as after a subject pronoun.
  if (const Mot* attribut = AttributFinalApresNomDetermine(m)) {
    GenresNombres sujet;
    if (SujetOuvrantAvantEt(m, sujet) && sujet.nombre == 2) return false;
    return EtPourEtreAvantAttribut(m, attribut, certitude, confiance);
  }
  // Heuristic of ours: so «là» or «ici» ending the clause after the subject
  // that opens it, in a sentence with no finite verb («Mon frère et là.»).
  GenresNombres sujet;
  if (const Mot* lieu =
          Suivant(m, [](Mot* x) { return x->EstMotFixe(MotFixeLaAdv) || x->EstMotFixe(MotFixeIci); }))
    if (FinitLaPropositionDeLAttribut(lieu) && SujetOuvrantAvantEt(m, sujet) && !sujet.relatif &&
        SansVerbeConjugueJusquALaFin(lieu))
      return Ecris(certitude, confiance, 1, 85);
  GenresNombres gn;
  if (AttributDeLieuApresEt(m, gn) && gn.nombre != 2) return Ecris(certitude, confiance, 1, 85);
  return false;
}

// The same after a plural subject: «sont» («Les clés et dans mon sac.»).
bool TesteEtPourSont(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  GenresNombres gn;
  if (AttributDeLieuApresEt(m, gn)) return gn.nombre == 2 && Ecris(certitude, confiance, 1, 85);
  // An attribute after a plural subject: «Les enfants de ma voisine et très sages.»
  if (!EstHabiletePasMaxOuMinSelonOption(m->DonneContextePerso()) || !SujetOuvrantAvantEt(m, gn) || gn.nombre != 2)
    return false;
  const Mot* attribut = AttributFinalApresNomDetermine(m);
  return attribut && EtPourEtreAvantAttribut(m, attribut, certitude, confiance);
}

// No clause has «je», its object clitics or not, then «et»: before a
// participle, the auxiliary «ai» is meant («Je lui et dit non»).
bool TesteEtPourAi(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  const Mot* avant = m;
  for (int i = 0; i < 2; ++i)
    if (const Mot* c = Precedent(avant, [](Mot* x) { return x->EstCategorie108Ou146A150(); }))
      avant = c;
  const Mot* je = Precedent(avant, EstPronomJe);
  if (!je || je->EstDrapeauMorpho2() || !Suivant(m, [](Mot* x) { return x->EstCategorie(205, false); })) return false;
  return Ecris(certitude, confiance, 1, 100);
}

// The noun «la» (the note) typed for «là».
bool TesteLaPourLa(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (Suivant(m, EstNomFemininOuNomPropre1811) || Suivant(m, EstDiteParticipeFeminin) ||
      Suivant(m, EstCategIdentificateur))
    return false;
  if (const Mot* p = Precedent(m, EstCategNom45SaufFormeCompatibleVoisine))
    if (p->DonneGenre() == 2 && Suivant(m, EstPlusMoinsOuAdverbeTrait993)) return false;
  if (Suivant(m, EstVerbeOuAuxiliaireModeTempsBit16) && !m->EstOrigineEntre1Et5(false)) return false;
  if (Suivant(m, EstTrait1280EtTrait1289)) return false;
  const ContextePerso* perso = m->DonneContextePerso();
  if (Precedent(m, EstCategPrepositionDeSaufOrigine1A5))
    if (const Mot* q = Suivant(m, EstCategConjonctionDeCoordination157Ou164))
      if (const Mot* d = Suivant(q, EstTrait1064EtNombreEgal2))
        if (Suivant(d, EstNomFemininOuNomPropre1811)) {
          if (!EstHabileteMax(perso)) Ecris(certitude, confiance, 0, 50);
          return false;
        }
  if (!EstHabiletePasMax(perso) && !Suivant(m, EstMotAussi)) return false;
  // Right after «être», or past its negation, the note «la» would be a bare
  // attribute: «je suis la», «elle n'est pas la» are «là», though «est la
  // plus …» stays a superlative.
  const Mot* negation = Precedent(m, EstCategAdverbeNegatif21);
  if ((Precedent(m, EstMotEtreV) || (negation && Precedent(negation, EstMotEtreV))) &&
      !Suivant(m, EstPlusMoinsOuAdverbeTrait993))
    return Ecris(certitude, confiance, 1, 100);
  // So after the imperative of «rester», «venir» or «aller», which take no
  // object «la» («Reste la, je reviens.»): the typed readings are set aside.
  if (Precedent(m, [](Mot* x) {
        return x->EstCategorie(151, false) && (x->DonneModes() & 8) &&
               (x->EstMotFixe(MotFixeRester) || x->EstMotFixe(MotFixeVenir) || x->EstMotFixe(MotFixeAller));
      }) &&
      (m->EstEnFinDeSegment() || Suivant(m, [](Mot* x) { return x->EstCategorie(180, false) || x->EstCategorie(184, false); }))) {
    MetsEnAttenteLesLectures(m, [](Mot* x) { return !x->EstCategorie(35, false); });
    return Ecris(certitude, confiance, 1, 100);
  }
  return Ecris(certitude, confiance, 1, 60);
}

// ---- «ce» / «se», «ça» / «son», «donc» / «dont» ------------------------------------------------

bool EstPronomSujetPersonne3(Mot* m) { return EstCategPronomPersonnel113(m) && m->DonnePersonnes() == 4; }
namespace {
bool EstAdverbe(Mot* m) { return m->EstCategorie(35, false) || EstCategAdverbeNegatif21(m); }
}  // namespace
Mot* PrecedentPasseNe(const Mot* m, PredicatMot p) {
  const Mot* ne = Precedent(m, EstCategAdverbeNegatifNe);
  return Precedent(ne ? ne : m, p);
}
void MetsEnAttenteLesLectures(Mot* m, PredicatMot p) {
  if (p(m)) m->MetsEtat(3);
  while (Mot* x = m->TrouveMotSelon([p](Mot* y) { return y->DonneEtat() != 3 && p(y); }, false, true)) x->MetsEtat(3);
}
namespace {
// A reading passing `q` right after the word, or after one or two adverbs
// there («il c'est très bien amusé»).
bool SuivantPasseAdverbe(const Mot* p, PredicatMot q) {
  if (Suivant(p, q)) return true;
  const Mot* a = Suivant(p, EstAdverbe);
  if (a && Suivant(a, q)) return true;
  const Mot* b = a ? Suivant(a, EstAdverbe) : nullptr;
  return b && Suivant(b, q);
}
// An indefinite pronoun opening the sentence, a subject («tout c'est bien
// passé», «personne ne c'est plaint»).
bool EstPronomIndefiniOuvrant(Mot* m) {
  return (m->EstCategorie(129, false) || m->EstCategorie(131, false) || m->EstCategorie(132, false) ||
          m->EstCategorie(133, false)) &&
         m->EstEnDebutDePhrase(false);
}
}  // namespace
bool ParticipeApres(const Mot* p) { return SuivantPasseAdverbe(p, EstCategParticipePasse205OuAuxiliaire207); }
namespace {
// A feminine or plural participle right after «est», which «ce» cannot agree
// with («une erreur c'est produite»).
bool EstParticipeHorsMasculinSingulier(Mot* m) {
  return m->DonneCategorie() == 205 && (!(m->DonneGenre() & 1) || !(m->DonneNombre() & 1));
}
bool EstDeterminant53(Mot* m) { return m->DonneCategorie() == 53; }
// Heuristic of ours: a determiner and a noun opening the sentence, glued to
// «c'est» with no comma, are its subject, not a theme taken up by «ce»:
// «Un incendie c'est déclaré» is «s'est», while «Un incendie, c'est grave» stays.
bool GroupeNominalOuvrantSansVirgule(const Mot* nom) {
  const Mot* d = Precedent(nom, EstDeterminant53);
  return d && d->EstEnDebutDePhrase(false);
}
}  // namespace
const Mot* NomOuvrantAvantComplement(const Mot* nom) {
  for (int i = 0; nom && i < 3; ++i) {
    if (GroupeNominalOuvrantSansVirgule(nom)) return nom;
    // «de» reads as a determiner too: the preposition right before the noun
    // first, else before its determiner.
    // «du», «des» hold it.
    const Mot* de = Precedent(nom, [](Mot* x) {
      return EstCategPrepositionDeSaufOrigine1A5(x) || x->EstMotFixe(MotFixeDuDet) ||
             (x->EstCategorie(53) && x->DonneLemme().Vue() == u"des");
    });
    if (!de)
      if (const Mot* det = Precedent(nom, EstDeterminant53)) de = Precedent(det, EstCategPrepositionDeSaufOrigine1A5);
    nom = de ? Precedent(de, EstCategNom45) : nullptr;
  }
  return nullptr;
}
namespace {
// Heuristic of ours, with it: the participle is of a verb that has a
// reflexive use, «déclaré» («s'est déclaré»), not «fini», which «finir»
// never makes pronominal («le travail c'est fini» is the attribute of «ce»).
bool EstParticipeDeVerbeReflechi(Mot* m) { return m->DonneCategorie() == 205 && AEmploiReflechi(m); }
}  // namespace
bool ParticipeReflechiAccordeAuNom(const Mot* est, const Mot* nom) {
  const auto accorde = [](Mot* x, Mot* n) {
    return EstParticipeDeVerbeReflechi(x) && (x->DonneGenre() & n->DonneGenre()) && (x->DonneNombre() & n->DonneNombre());
  };
  const Mot* avant = est;
  for (int i = 0; i < 3 && avant; ++i) {
    if (avant->TrouveMotADroiteSelonMot(const_cast<Mot*>(nom), accorde, false, true)) return true;
    avant = Suivant(avant, EstAdverbe);
  }
  return false;
}

// The subject «ce» typed for «se». Before «est», only «C'est-il», a third
// person subject pronoun (or an indefinite one opening the sentence) and a
// participle («il c'est trompé», «il c'est bien amusé», «il ne c'est pas
// trompé», «tout c'est bien passé»), or a noun and a participle that
// does not agree with «ce» («une erreur c'est produite», «la réunion c'est
// bien passée») or that follows an
// opening noun group and is of a verb with a reflexive use («un incendie
// c'est déclaré»): «c'est fini», «le travail c'est fini» stay.
bool TesteCePourSe(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (const Mot* p = Suivant(m, EstMotEtreVEtPersonnesEgal4EtNombreEgal1EtModesEgal1EtTempsEgal1)) {
    if (m->CommenceParMajuscule() && Suivant(p, EstCategPronomPersonnel113)) {
      *confiance = 100;
      return true;
    }
    if (m->CommenceParMajuscule()) return false;
    const Mot* nom = Precedent(m, EstCategNom45);
    const Mot* ouvrant = nom ? NomOuvrantAvantComplement(nom) : nullptr;
    // Heuristic of ours: past the noun's epithet («le conseil municipal c'est réuni», «le chat noir c'est caché»).
    if (!ouvrant)
      if (const Mot* epithete = Precedent(m, EstCategAdjectif51))
        if (const Mot* n = Precedent(epithete, EstCategNom45)) {
          ouvrant = NomOuvrantAvantComplement(n);
          if (!nom || ouvrant) nom = n;
        }
    if (ouvrant) nom = ouvrant;
    const bool ouvrantReflechi = ouvrant && SuivantPasseAdverbe(p, EstParticipeDeVerbeReflechi);
    // Heuristic of ours: there, when the participle agrees with the noun,
    // the typed «ce» is set aside (state 3), as the participle also reads as
    // an adjective attribute of «ce» («le voyage c'est bien passé», «la
    // soirée c'est bien déroulée»), a tree that scores above the reflexive
    // one. «La vie c'est compliqué» agrees with «ce» only, and keeps it.
    if (ouvrantReflechi && ParticipeReflechiAccordeAuNom(p, nom)) m->MetsEtat(3);
    // Heuristic of ours: so after a subject «ça» or «cela» glued to «c'est»
    // before a participle of a verb with a reflexive use («Ça c'est bien
    // passé.»); «Ça c'est fini» stays.
    if (Precedent(m, EstCaOuCela) &&
        SuivantPasseAdverbe(p, EstParticipeDeVerbeReflechi)) {
      m->MetsEtat(3);
      *confiance = 70;
      return true;
    }
    const bool apresNom = nom && (SuivantPasseAdverbe(p, EstParticipeHorsMasculinSingulier) || ouvrantReflechi);
    if (!apresNom && !((PrecedentPasseNe(m, EstPronomSujetPersonne3) || PrecedentPasseNe(m, EstPronomIndefiniOuvrant)) &&
                       ParticipeApres(p)))
      return false;
    *confiance = 70;
    return true;
  }
  if (!Suivant(m, EstVerbeOuPronomAvantVerbe)) return false;
  if (m->EstDrapeauMorpho2()) {
    if (m->EstEnDebutDePhrase(false)) return false;
    *confiance = 70;
    return true;
  }
  if (Suivant(m, EstCategPronomRelatifQue)) return false;
  *confiance = Suivant(m, EstNomMasculinSingulierSur) ? 50 : 70;
  return true;
}

// «se» typed for the determiner «ce».
bool TesteSePourCe(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (m->EstDrapeauMorpho2() || Suivant(m, EstVerbeTraitsHorsInfinitifParticipe) ||
      (Precedent(m, EstMotEnPrep) && Suivant(m, EstVerbeOuAuxiliaire206EtModesEgal32SaufOrigine1A5)))
    return false;
  *confiance = Precedent(m, EstPrepositionSimple) && Suivant(m, EstNomSansAutreInfinitif) ? 100 : 50;
  return true;
}

// «se» typed for the pronoun «ce»: «s'est de ma faute». Never a one-letter
// form, «s'il», nor before a pronominal verb or its auxiliary.
bool TesteSePourCeCe(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->DonneChaineTexte().Longueur() == 1) return false;
  if (m->EstDrapeauMorpho2() && Suivant(m, EstMotIl)) return false;
  // Heuristic of ours: before an infinitive other than «faire» («pour ce faire») «se» is its pronoun
  // («et se transformer soi-même»).
  if (Suivant(m, [](Mot* v) { return v->EstVerbe() && (v->DonneModes() & 16) && !v->EstMotFixe(1679); }))
    return false;
  return !Suivant(m, EstVerbeOuAuxiliaireDeVoix);
}

// «se» elided typed for «si».
bool TesteSePourSi(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstDrapeauMorpho2() && (EstHabiletePasMaxOuMinSelonOption(m->DonneContextePerso()) ||
                                    Suivant(m, EstParticipePasseOuAdjectifProbable));
}

// «ça» typed for «sa». Between a preposition and a feminine noun («avec ça
// femme», «avec ça valise»), where the pronoun would leave the noun bare, it is
// sure, even when the noun has a verb reading, unless the noun is one of
// address («et avec ça madame ?»).
bool TesteCaPourSon(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!Suivant(m, EstNomOuAdjectifFemininProbable) || Suivant(m, EstCategAdverbeNegatifNe)) return false;
  const Mot* nom = Suivant(m, EstNomProbableEtGenreBit2SaufOrigine1A5);
  const bool sur = nom && Precedent(m, EstPrepositionSimple) && !nom->EstMotFixe(MotFixeMadame) &&
                   !nom->EstMotFixe(MotFixeMademoiselle);
  // Heuristic of ours: right after a participle, «ça» stands where its
  // object would, so a following feminine noun keeps «sa» open even when it
  // has a verb reading («Il a mangé ça soupe»); the tree decides. So right
  // after a finite verb, for a noun that is no adjective too, the verb not
  // one that gives its object an attribute («Elle range ça chambre», but
  // «Elle trouve ça classe»). Not after a verb of saying,
  // whose object may be a clause («Il a dit ça marche»).
  const auto participeObjet = [](Mot* p) {
    return EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6(p) && !p->ATrait(1277) && !p->ATrait(1279);
  };
  const auto verbeObjet = [](Mot* p) {
    return EstVerbeConjugue(p) && !p->ATrait(1277) && !p->ATrait(1279) &&
           !EstDansListe(p, kListeVerbesAttributifsDeLObjet);
  };
  if (!sur)
    return !Suivant(m, EstVerbe3Sg) || (nom && Precedent(m, participeObjet)) ||
           (nom && !nom->AAutreLectureDeCategorie(51) && Precedent(m, verbeObjet));
  *certitude = 1;
  *confiance = 100;
  return true;
}

// «ça» elided typed for «c'».
bool TesteCaPourCe(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstDrapeauMorpho2() && Suivant(m, EstCategPronomPersonnelEnEtAutres);
}

// «ce» typed for «ça».
bool TesteCePourCa(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (const Mot* p = Suivant(m, EstCategAdverbeNegatifNe))
    if (!Suivant(p, EstMotEtreV)) return true;
  return Suivant(m, EstAllerFiltre);
}

// «sa» typed for «ça».
bool TesteSonPourCa(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (m->DonneGenre() != 2 || m->DonneNombre() != 1 || m->EstDrapeauMorpho2() || Suivant(m, EstNomFeminin))
    return false;
  // Heuristic of ours: «sa» + an adverb + an adjective that a sign closes
  // («J'ai trouvé sa très drôle.») determines no noun: it is «ça», and the
  // determiner is set aside for the first parse (state 3).
  Mot* adverbe = Suivant(m, EstCategAdverbe35);
  Mot* adjectif = adverbe ? Suivant(adverbe, EstCategAdjectif51) : nullptr;
  if (adjectif && Suivant(adjectif, EstCategorieSigneSauf196)) {
    m->MetsEtat(3);
    return Ecris(certitude, confiance, 1, 100);
  }
  return true;
}

bool TesteSonPourCaSur(Mot* m, std::uint8_t*, std::uint8_t*) {
  // Heuristic of ours: at the start of a sentence, a feminine noun that is
  // also a verb of the third person keeps «ça» beside «sa» («Sa marche
  // maintenant»); the tree decides between the noun group and the clause.
  if (Suivant(m, EstNomFemininSurConsonneHorsH) && !(m->EstEnDebutDePhrase(false) && Suivant(m, EstVerbe3Sg)))
    return false;
  if (!EstHabiletePasMaxOuMinSelonOption(m->DonneContextePerso()) && !Suivant(m, EstVerbe)) return false;
  if (m->DonneGenre() != 2 || m->DonneNombre() != 1) return false;
  return !m->EstDrapeauMorpho2();
}

bool TesteDoncPourDont(Mot* m, std::uint8_t*, std::uint8_t*) { return !Suivant(m, EstCategDeuxPoints); }

bool TesteDontPourDonc(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (m->EstEnDebutDePhrase(false) && Suivant(m, EstCategVirgule)) return true;
  if (const Mot* p = m->TrouveMotAGauche(EstVerbeOuAuxiliaire206, true, true)) {
    const RelaisAnalex* a = m->DonneAnalex();
    if (a && a->TrouveVarianteDuMot(p, EstNomProbableSaufOrigine1A5, false, false, 10, false) &&
        Precedent(p, EstCategDeterminant53))
      return false;
    return true;
  }
  return m->TrouveMotADroite(EstCategorieExacte205, true, true) || Precedent(m, EstCategPronomRelatif);
}

// «soit» typed for «soi» after a preposition.
bool TesteSoitPourSoi(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!Precedent(m, EstPrepositionSimple)) return false;
  const ContextePerso* perso = m->DonneContextePerso();
  if (EstHabiletePasMax(perso)) return Ecris(certitude, confiance, 1, 100);
  if (EstHabiletePasMaxOuMinSelonOption(perso)) return Ecris(certitude, confiance, 0, 60);
  return false;
}
