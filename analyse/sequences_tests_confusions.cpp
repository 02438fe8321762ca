// Word tests of the sequence rules on the most frequent confusions of
// written French: «a» / «à», «on» / «ont», «son» / «sont», «peu» / «peut»,
// «quant» / «quand», «leur» / «leurs», «ou» / «où»…

#include "analex/analex.h"
#include "analyse/sequences_predicats.h"
#include "analyse/sequences_tests.h"
#include "mots/mot.h"
#include "mots/predicats_mots_partages.h"
#include "mots/predicats_profil_auteur.h"

namespace {

Mot* Suivant(const Mot* m, PredicatMot p) { return m->TrouveMotADroite(p, false, true); }
Mot* Precedent(const Mot* m, PredicatMot p) { return m->TrouveMotAGauche(p, false, true); }

bool Ecris(std::uint8_t* certitude, std::uint8_t* confiance, std::uint8_t c, std::uint8_t k) {
  *certitude = c;
  *confiance = k;
  return true;
}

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

}  // namespace

// ---- «a» / «à» -----------------------------------------------------------------------------

// «à» typed for the verb: «il à mangé».
bool TesteAPourAvoir(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (EstPrecedeDePronom113SaufSuiteAttendue(m)) return Ecris(certitude, confiance, 1, 100);
  if (m->EstDrapeau27()) return false;
  if (Suivant(m, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6)) return Ecris(certitude, confiance, 1, 70);
  if (Suivant(m, EstContexteNonAvoirApresA)) return false;
  return Ecris(certitude, confiance, 0, 60);
}

// The verb typed for the preposition: «il a mangé a la maison».
bool TesteAvoirPourA(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (EstContexteVerbeAvoir(m)) return false;
  if (m->CommenceParMajuscule() && m->EstEnDebutDePhrase(true) &&
      !Suivant(m, [](Mot* x) { return x->TesteDrapeauMorpho4(); })) {
    if (!Precedent(m, EstVerbeSansAutreLecture) || Suivant(m, EstFormeVerbale)) return false;
    return Ecris(certitude, confiance, 0, 50);
  }
  const ContextePerso* perso = m->DonneContextePerso();
  if (Suivant(m, EstNomLibreApresPreposition)) {
    const bool c = EstHabiletePasMax(perso);
    return Ecris(certitude, confiance, c, c ? 75 : 50);
  }
  std::uint8_t a = 80;
  if (Suivant(m, EstCategParticipePasse205OuAuxiliaire207SaufOrigine1A6)) {
    if (!Suivant(m, EstTrait2665NomAvantPreposition)) {
      if (!Suivant(m, EstParticipeSurCodeLexie1)) return false;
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
  return Suivant(m, EstEutPasseSimple);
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
  *confiance = Suivant(m, EstVerbeOuAuxiliaireSur) || Precedent(m, EstPronom113SurSansVoisin) ? 100 : 60;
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
  if (Suivant(m, EstParticipeSansTraitsDeVoix))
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

bool TestePouvoirPourPeutEtre(Mot* m, std::uint8_t* certitude, std::uint8_t* confiance) {
  if (!EstNombreEgal1EtPersonnesEgal4EtTempsEgal1EtModesEgal1(m)) return false;
  if (const Analex* a = m->DonneAnalex())
    if (a->TrouveMotEnglobantDepuisGauche(m, EstMotPeutEtre, false, false)) return false;
  if (Precedent(m, EstCategVirgule))
    if (const Mot* e = Suivant(m, EstMotEtreVEtModesEgal16))
      if (Suivant(e, EstCategVirgule)) return Ecris(certitude, confiance, 1, 50);
  return Ecris(certitude, confiance, 0, 65);
}
