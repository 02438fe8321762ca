// Comma attachment checks: which trees may take a comma (relations 321 and
// 322), the conjunction and number cases, and the node tests they share.
#include <bitset>

#include "analyse/contexte_analyse.h"
#include "analyse/controles.h"
#include "analyse/predicats_autres_structures.h"
#include "analyse/predicats_determinants_noms_flexions.h"
#include "analyse/predicats_pronoms.h"
#include "analyse/preverifications_services.h"
#include "analyse/regles_provisoires.h"
#include "analyse/regles_tests_noeuds.h"
#include "analyse/sarbre.h"
#include "constantes/groupes_categories.h"
#include "mots/mot.h"
#include "mots/predicats_auxiliaires_mots_grammaticaux.h"
#include "mots/predicats_conjonctions.h"
#include "mots/predicats_lectures_douteuses.h"

namespace {

using Categories = std::bitset<1024>;

Categories FaisCategories(std::initializer_list<std::uint16_t> liste) {
  Categories c;
  for (std::uint16_t n : liste) c.set(n);
  return c;
}

// Categories that take a comma whatever their tree (the fourth and fifth
// steps of EstNoeudAdmisAvecVirgule).
const Categories& CategoriesAvecVirgule() {
  static const Categories c = FaisCategories({
      311, 314, 315, 319, 324, 329, 338, 339, 340, 343, 344, 345, 346, 349, 354, 358, 365, 366, 367,  //
      209, 211, 212, 213, 214, 215, 216, 217, 221, 225,                                               //
      36,  38,  63,  66,  75,  90,  93,  94,                                                          //
      376, 383, 385, 389, 403, 404, 405, 422, 427, 428, 429, 430, 431, 432, 433,                      //
      234, 235, 237, 248, 258, 259, 261, 272, 274, 283, 284, 290, 291, 293, 294, 296,                 //
      689, 693, 696, 699, 700, 713, 718, 720, 733, 762,                                               //
      471, 477, 482, 484, 494, 495, 496, 497, 499, 500, 502, 504, 505, 506, 511, 512, 515, 517, 520,  //
      521, 534, 144, 236, 263, 269, 281, 282,                                                         //
      45,  298, 301, 363, 419, 423, 100, 112, 151, 1,   468});
  return c;
}

// Categories that take a comma before them (EstNoeudAdmisAvantVirgule).
const Categories& CategoriesAvantVirgule() {
  static const Categories c = FaisCategories(
      {100, 112, 121, 144, 151, 301, 318, 350, 363, 37, 45, 63, 713, 236, 281, 298, 419, 423});
  return c;
}

bool EstFormeAvecTiret(Mot* m) { return m->DonneTexte().Vue().find(u'-') != std::u16string_view::npos; }

bool EstNomPropreInfo1811(Mot* m) { return m->EstCategorie(68) && m->DonneInfoFlexion(1811); }
bool EstCodePostalOuNomPropreInfo1811(Mot* m) { return EstCategCodePostal(m) || EstNomPropreInfo1811(m); }

}  // namespace

bool SArbre::EstPronomIndefiniDistributif() {
  const std::uint16_t cat = DonneCategorie();
  if (cat == 263 || cat == 329) return ACategorieDeMot(this, 131);
  if (cat != 131 && cat != 132 && !(cat == 129 && ATrait(1418))) return false;
  static constexpr std::uint16_t kCodes[] = {98, 12};
  if (DependantsTousParmi(false, nullptr, nullptr, true, 2, kCodes)) {
    SArbre* r = DonneDependantDroite(98);
    if (!r) r = DonneDependantGauche(98);
    if (r &&
        (r->DonneCategorie() == 249 || EstMotDuNoeud(r, 262) || EstMotDuNoeud(r, 382) || EstMotDuNoeud(r, 380) ||
         r->AAutreLectureMemeEtendue([](Mot* m, void*) { return m->EstMotFixe(181); }, nullptr))) {
      static constexpr std::uint16_t kCode249[] = {249};
      if (r->DependantsTousParmi(false, nullptr, nullptr, false, 1, kCode249)) return true;
    }
  }
  if (cat != 131) return false;
  static constexpr std::uint16_t kCode197[] = {197};
  return DependantsGaucheTousParmi(false, nullptr, nullptr, false, 1, kCode197);
}

bool SArbre::EstConjonctionExclue(bool apres) {
  const std::uint16_t cat = DonneCategorie();
  if (cat == 169) return true;
  if (apres && (ACategorieDeMot(this, 168) || EstCategorieDansGroupe(cat, 598))) return true;
  if (cat == 121 && !EstMotDuNoeud(this, 1392)) return true;
  if (cat == 120 && !EstMotCelaOuCeci()) return true;
  if (cat == 510) {
    SArbre* determinant = DonneDependantGauche(122);
    if (!EstMotDuNoeud(this, 1321) || !determinant || !determinant->EstTrait1066EtNombreEgal1SaufDrapeauMorpho2() ||
        determinant->DonneGenreLex() != 1)
      return true;
  }
  return ACategorieDeMot(this, 51) && ATrait(1417);
}

bool ContexteAnalyse::EstNoeudAdmisAvecVirgule(SArbre* n) {
  const std::uint16_t cat = n->DonneCategorie();
  for (std::uint16_t g : {631, 633, 584, 587, 635, 594, 641})
    if (EstCategorieDansGroupe(cat, g)) return true;
  if (EstCategorieDansGroupe(cat, 621) && !EstCategorieDansGroupe(cat, 623) && cat != 491 && cat != 552) return true;
  if (cat == 37 && EstMotDuNoeud(n, 420) && (CommenceLaPhrase(n) || n->TermineLaPhrase(this))) return true;
  if (cat == 317 && CommenceLaPhrase(n)) return true;
  if (cat == 30 && EstMotDuNoeud(n, 270)) return true;
  if (cat == 318 || n->EstPronomIndefiniDistributif()) return true;
  if (cat < 1024 && CategoriesAvecVirgule().test(cat)) return true;
  if (cat == 286 && n->DonneDependantDroite(149)) return true;
  if (EstCategorieDansGroupe(cat, 632)) return true;
  if (cat == 350 && ACategorieDeMot(n, 208) && !n->EstParticipePasseFaible() && ArbreEstMotPrecedentCategVirgule(n))
    return true;
  if ((EstCategorieDansGroupe(cat, 630) && n->EstComplementAvecInfoFlexion1674()) ||
      ArbreEstChacunAvecComplement120(cat, n))
    return true;
  // The conjunction before a category-21 node is not tested against the
  // segment's mark (no reading carries one yet).
  return cat == 21 && (EstEnDebutDePhrase(n) || n->TrouveMotPrecedent(EstCategConjonctionParmi8));
}

bool ContexteAnalyse::EstNoeudAdmisAvantVirgule(SArbre* n) {
  const std::uint16_t cat = n->DonneCategorie();
  if (EstCategorieDansGroupe(cat, 632) || (cat < 1024 && CategoriesAvantVirgule().test(cat))) return true;
  if (cat == 468) return !n->ATraitSyntaxique(53);
  if (cat == 406) {
    SArbre* determinant = n->DonneDependantGauche(122);
    SArbre* relative = n->DonneDependantDroite(94);
    return ArbreEstMotFaconOuManiere(n) && determinant && determinant->ATrait(1066) &&
           (determinant->DonneGenreLex() & 2) && relative && relative->DonneCategorie() == 468 &&
           relative->EstSansMarquesAppariees();
  }
  if (cat == 1) {
    SArbre* seul = nullptr;
    static constexpr std::uint16_t kCode39[] = {39};
    return !(CommenceLaPhrase(n) && n->DependantsDroiteTousParmi(true, &seul, nullptr, false, 1, kCode39) && seul &&
             seul->TermineLaPhrase(this));
  }
  return n->EstPronomIndefiniDistributif() || cat == 318 ||
         EstCategAdjectif51EtTrait974EtDependantsTousParmiEtAutres(n, n) || ArbreEstChacunAvecComplement120(cat, n);
}

bool ContexteAnalyse::VerifieConjonctionEtVirgule(SArbre* n, bool apres) {
  if (n->EstConjonctionExclue(apres)) return false;
  if (n->DonneCategorie() == 68) {
    if (apres) return false;
    return (n->AInfoFlexionSauf(1811) && n->TrouveMotSuivant(EstCategCodePostal)) ||
           (n->ATrait(1415) && n->TrouveMotSuivant(EstCodePostalOuNomPropreInfo1811));
  }
  if (apres && n->EstConjonctionDeCoordination()) {
    if (!n->EstSansDependantPropre(true)) return false;
    if (ACategorieDeMot(n, 157) || ACategorieDeMot(n, 164) || ACategorieDeMot(n, 167)) MultipliePoids(115);
    return true;
  }
  if (!apres && n->DonneCategorie() == 155) MultipliePoids(96);
  return true;
}

bool ContexteAnalyse::EstNombreAvecVirgules(SArbre* n) {
  if (!EstComplementDeNomPropreNumerique(n, n)) return false;
  SArbre* x = nullptr;
  static constexpr std::uint16_t kCodes[] = {290, 236, 55, 40, 322, 321};
  if (!n->DependantsTousParmi(true, &x, nullptr, false, 6, kCodes)) return false;
  if (n->DonneDependantGauche(322) && !n->TermineLaPhrase(this)) {
    Mot* virgule = n->TrouveMotSuivant(EstCategVirgule);
    // The separator after the comma is not looked at (no test for it yet).
    if (!virgule || !(virgule->EstEnFinDePhrase(this) || virgule->EstEnFinDeSegment())) return false;
  }
  if (!x) return true;
  static constexpr std::uint16_t kCode288[] = {288};
  return ACategorieDeMot(x, 69) && x->DependantsTousParmi(false, nullptr, nullptr, true, 1, kCode288) &&
         EstCardinalSansUn(x);
}

bool EstComplementDeNomPropreNumerique(SArbre* a, SArbre*) {
  if (a->DonneCategorie() == 297) return true;
  Mot* m = a->mot;
  if (!m) return false;
  if (EstFormeAvecTiret(m) && !m->EstCategorie(100) &&
      !a->AAutreLectureMemeEtendue([](Mot* autre, void*) { return autre->EstCategorie(100); }, nullptr))
    return true;
  if (m->EstCategorie(69) && EstCardinalSansUn(a)) return true;
  return (m->EstCategorie(89) || m->EstCategorie(84)) && EstFormeAvecTiret(m);
}
