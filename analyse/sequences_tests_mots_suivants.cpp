// Tests of the second to fourth words of the sequence rules: «en vers» for
// «envers», «est-ce quelqu'un», «est quel», «l'on», «en fuir»…

#include "analyse/sequences_predicats.h"
#include "analyse/sequences_predicats_noms_verbes.h"
#include "analyse/sequences_tests.h"
#include "constantes/traits_lexicaux.h"
#include "mots/mot.h"
#include "mots/predicats_contextes_verbes_clitiques.h"
#include "mots/predicats_profil_auteur.h"

// ---- Sub-tests ---------------------------------------------------------------------------------

bool EstAvoirIndPres3Pl(Mot* m) {
  return EstMotAvoir(m) && (m->DonneModes() & 1) && (m->DonneTemps() & 1) && (m->DonnePersonnes() & 4) &&
         m->DonneNombre() == 2;
}
bool EstPronom109NomPropreOuDeterminant(Mot* m) {
  if (m->EstCategorie(109, false)) return true;
  if (m->EstCategorie(68, false)) return !m->EstMinusculeAutorisee();
  return m->EstCategorie(53, false) && !m->TrouveMotSelon(EstCategPrepositionDeSaufOrigine1A5, false, false);
}
bool EstQuelquUnOuQuelqueChose(Mot* m) { return m->EstMotFixe(1519) || m->EstMotFixe(1520); }
bool EstToiNousVous(Mot* m) {
  return m->EstMotFixe(456) || m->EstMotNousPronPers452OuNsPronPers453() || EstMotVousPronPers457OuVsPronPers458(m);
}

// ---- Following-word tests ----------------------------------------------------------------------

// «le» … «ont» read as «l'on»: the verb is «ont».
bool EstAvoirIndPres3PlT2(Mot* m, std::uint8_t*, std::uint8_t*) { return EstAvoirIndPres3Pl(m); }

// «en vers lui» for «envers lui».
bool EstMotVersSuiviDePronomOuDeterminant(Mot* m, std::uint8_t*, std::uint8_t* confiance) {
  if (!m->EstMotFixe(1342) || !Suivant(m, EstPronom109NomPropreOuDeterminant)) return false;
  if (*confiance == 100) m->MetsTraitsLexicaux(kMasqueTrait78, true);
  return true;
}

// «est ce quelqu'un» for «est-ce quelqu'un».
bool EstCeSuiviDeQuelquUn(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->TesteDrapeauMorpho4() && !m->EstDrapeauMorpho2() && Suivant(m, EstQuelquUnOuQuelqueChose);
}

// «quel» after «est» / «qu'est»: the rows' proposals cover it.
bool EstQuelMarqueApresEtre(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstMotFixe(508) || Suivant(m, EstQueOuNeYAvantAvoirSingulier)) return false;
  m->MetsTraitsLexicaux(kMasqueTrait78, true);
  m->MetsTraitsLexicaux(kMasqueTrait84, true);
  return true;
}
bool EstQuelMarqueApresEtreSuivi(Mot* m, std::uint8_t*, std::uint8_t*) {
  if (!m->EstMotFixe(508) || !Suivant(m, EstNeYAvantAvoirSingulier)) return false;
  m->MetsTraitsLexicaux(kMasqueTrait79, true);
  m->MetsTraitsLexicaux(kMasqueTrait84, true);
  return true;
}

// «en fuir» for «enfuir», unless «toi», «nous», «vous» follows at the lowest skill.
bool EstFuirHorsContexte(Mot* m, std::uint8_t*, std::uint8_t*) {
  return m->EstMotFixe(1693) &&
         (EstHabiletePasMaxOuMinSelonOption(m->DonneContextePerso()) || !Suivant(m, EstToiNousVous));
}

// An elided «qu'» without a conjunction of trait 4093 or «tel» before it.
bool EstElideSansConjonctionTelAGauche(Mot* m, std::uint8_t*, std::uint8_t*) {
  return !Precedent(m, EstConjonction17Trait4093OuTel) && m->EstDrapeauMorpho2();
}
