// The hyphens of numbers written in words under each spelling setting:
// which join is flagged, with which detection type, and that the first word
// of a number is never checked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../analyse/noeuds_test.h"
#include "analex/analex.h"
#include "analyse/sarbre.h"
#include "mots/mot.h"
#include "mots/occurrence_detection.h"
#include "commun/reglages_fr_essai.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "../mots/detections_essai.h"

namespace {

namespace pos = reglages_fr::pos;
using essai::Droite;
using essai::Gauche;

// A numeral word as read: its value, whether it is written after a hyphen,
// whether the traditional spelling hyphenates its join (morphological flag
// 4), and its spelling mark (1: second flag word bit 29 alone, 2: bit 28
// alone, 0: none).
struct Nombre {
  const char* texte;
  std::int64_t valeur;
  bool tiret = false;
  bool tiretTraditionnel = false;
  int marque = 0;
  std::uint16_t categorie = 71;
  NoMotFixe fixe = 0;
};

class TraitsDUnionNombre : public essai::AvecReglagesFR {
 protected:
  Mot* Lecture(const Nombre& n, int position) {
    Mot* m = arbres_.Lecture(n.texte, n.categorie, position, {}, n.fixe);
    m->MetsValeurNumerique(n.valeur);
    m->MetsDrapeauAccord4(n.tiret);
    m->MetsDrapeauMorpho4(n.tiretTraditionnel);
    m->MetsDrapeauAccord28(n.marque == 2);
    m->MetsDrapeauAccord29(n.marque == 1);
    return m;
  }
  // «<multiplier> <head> [<added>] euros»: the head with its left multiplier
  // (202) and right added number (16), determining the noun (122).
  SArbre* Arbre(const Nombre& multiplicateur, const Nombre& tete, const Nombre* ajoute = nullptr) {
    mots_.clear();
    SArbre* m = arbres_.Noeud(Lecture(multiplicateur, 0));
    mots_.push_back(m->mot);
    Mot* t = Lecture(tete, 1);
    mots_.push_back(t);
    SArbre* nombre;
    int fin = 2;
    if (ajoute) {
      SArbre* a = arbres_.Noeud(Lecture(*ajoute, 2));
      mots_.push_back(a->mot);
      nombre = arbres_.Noeud(t, {Gauche(m, 202), Droite(a, 16)});
      fin = 3;
    } else {
      nombre = arbres_.Noeud(t, {Gauche(m, 202)});
    }
    SArbre* racine = arbres_.Noeud(arbres_.Lecture("euros", 45, fin), {Gauche(nombre, 122)});
    SArbre* precedent = nullptr;
    racine->ChaineLesMots(&precedent);
    return racine;
  }
  std::vector<std::vector<std::string>> Verifie(SArbre* racine, int choix, int ambiguite = 0) {
    reglages_->Mets(pos::kRectificationChoixRectificationOrthographe, choix);
    reglages_->Mets(pos::kRectificationChoixAmbiguiteRectification, ambiguite);
    racine->VerifieTraitsDUnionNombre();
    std::vector<std::vector<std::string>> r;
    for (Mot* m : mots_) r.push_back(essai::NomsDetections(m));
    return r;
  }

  // The words read the settings through their analyser's user context.
  TraitsDUnionNombre() { arbres_.relais = &analex_; }

  Analex analex_{&perso_};
  essai::Arbres arbres_;
  std::vector<Mot*> mots_;
};

const std::vector<std::string> kAucune;
const std::vector<std::string> kRequis{"TDURequis_DansNombre_Reforme"};
const std::vector<std::string> kDeTrop{"TDUDeTrop_DansNombreTrad"};

TEST_F(TraitsDUnionNombre, DeuxCentsSelonLeReglage) {
  struct Cas {
    bool tiret;
    int choix;
    std::vector<std::string> surCents;
  } cas[] = {
      {false, 0, kAucune},  // traditional imposed: not checked
      {true, 0, kAucune},
      {false, 1, kRequis},  // rectified imposed: «deux-cents»
      {true, 1, kAucune},
      {false, 2, kAucune},  // both accepted, no spelling mark on the number
      {true, 2, kAucune},
  };
  for (const Cas& k : cas) {
    SArbre* r = Arbre({"deux", 2}, {"cents", 100, k.tiret});
    const auto trouvees = Verifie(r, k.choix);
    EXPECT_EQ(trouvees[0], kAucune) << k.choix << k.tiret;
    EXPECT_EQ(trouvees[1], k.surCents) << k.choix << k.tiret;
    // The rectified check switches the word to its hyphenated form.
    EXPECT_EQ(mots_[1]->EstDrapeauMorpho4(), k.choix == 1) << k.choix << k.tiret;
  }
}

// Under «both accepted», a number checked because one of its words after
// the first has the first mark: in rectified mode unless the other mark is
// also seen, where the ambiguity setting decides.
TEST_F(TraitsDUnionNombre, MarquesDeGraphieSousLesDeuxGraphies) {
  struct Cas {
    int marqueCent, marqueDeux, ambiguite;
    bool tiretCent;
    std::vector<std::string> surCent, surDeux;
  } cas[] = {
      {0, 2, 0, true, kAucune, kAucune},   // no first mark: nothing checked
      {1, 0, 0, true, kAucune, kAucune},   // rectified mode, every join hyphenated
      {1, 0, 0, false, kRequis, kAucune},  // «trois cent-deux»
      {1, 2, 0, true, kDeTrop, kDeTrop},   // both marks: traditional «trois cent deux»
      {1, 2, 1, true, kAucune, kAucune},   // both marks, ambiguity resolved as rectified
  };
  for (const Cas& k : cas) {
    const Nombre deux{"deux", 2, true, false, k.marqueDeux};
    SArbre* r = Arbre({"trois", 3}, {"cent", 100, k.tiretCent, false, k.marqueCent}, &deux);
    const auto trouvees = Verifie(r, 2, k.ambiguite);
    EXPECT_EQ(trouvees[0], kAucune);
    EXPECT_EQ(trouvees[1], k.surCent) << k.marqueCent << k.marqueDeux << k.ambiguite << k.tiretCent;
    EXPECT_EQ(trouvees[2], k.surDeux) << k.marqueCent << k.marqueDeux << k.ambiguite << k.tiretCent;
  }
}

// The traditional spelling keeps the hyphen it asks for («vingt-deux»), and
// the first word is not checked even when a hyphen precedes it.
TEST_F(TraitsDUnionNombre, TraditionnelleEtPremierMot) {
  const Nombre deux{"deux", 2, true, true, 2};
  SArbre* r = Arbre({"quatre", 4, true}, {"vingt", 20, true, true, 1}, &deux);
  const auto trouvees = Verifie(r, 2);
  EXPECT_EQ(trouvees, (std::vector<std::vector<std::string>>{kAucune, kAucune, kAucune}));
}

// «un million» keeps its blank in the rectified spelling; «deux millions»
// takes the hyphen.
TEST_F(TraitsDUnionNombre, UnMillionEtDeuxMillions) {
  SArbre* un = Arbre({"un", 1, false, false, 0, 71, MotFixeUnNumCard}, {"million", 1000000, false, false, 0, 76});
  EXPECT_EQ(Verifie(un, 1)[1], kAucune);
  SArbre* deux = Arbre({"deux", 2}, {"millions", 1000000, false, false, 0, 76});
  EXPECT_EQ(Verifie(deux, 1)[1], kRequis);
}

}  // namespace
