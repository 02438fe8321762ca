// The other-gender word of an exact noun, proposed at a start position.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "analex/analex.h"
#include "analex/copie_lectures.h"
#include "analex/propositions_graphies.h"
#include "analex/propositions_position.h"
#include "constantes/no_mot_fixe.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/listes_pretees.h"
#include "mots/mot.h"
#include "mots/predicats_mots_fixes_codes.h"
#include "mots/relais_analex.h"
#include "verbule/recherche_dico.h"

namespace {

constexpr NoMotFixe kMotFixeNomLa = static_cast<NoMotFixe>(1023);

// The first reading of the list, other than `v`, of word number `b`.
Mot* LectureDuMot(const ListeMots& lues, const Mot* v, int b) {
  for (Mot* m : lues)
    if (m != v && m->DonneNoMot() == b) return m;
  return nullptr;
}

// The variant's kind by its own gender; a reading of both genders keeps none.
void MarqueVariante(Mot* x) {
  x->MetsOrigine(4);
  const std::uint8_t genre = x->DonneGenre();
  x->MetsPrecisionOrigine(genre == 2 ? kPrecisionVarianteFeminine : genre == 1 ? kPrecisionVarianteMasculine : 0);
}

// Ours: «parti» and «partie» are two words in our lexicon, not two genders
// of one, yet «fait parti» is the slip for «fait partie». The singular noun
// «parti» links to «partie», with the other-gender kind; «partis» too, to
// the same singular («ils font partis» for «ils font partie»).
void AjouteVarianteLiee(const Mot* v, std::vector<Mot::EntreeTraitLie>& entrees) {
  if (v->EstMotFixe(MotFixeParti))
    entrees.push_back({DonneNoMotPourMotFixe(MotFixePartie), 2});
}

}  // namespace

bool EstVarianteDeGenreAccordeeAuxVoisins(const Mot* m) {
  const std::uint32_t precision = m->DonnePrecisionOrigine();
  const std::uint8_t genre = precision == kPrecisionVarianteFeminine    ? 2
                             : precision == kPrecisionVarianteMasculine ? 1
                                                                        : 0;
  if (!m->EstOrigine4() || !genre ||
      !m->TrouveMotAGaucheSelonFonction([genre](Mot* d) { return d->EstCategorie(53) && d->DonneGenre() == genre; },
                                        false, false))
    return false;
  // A typed word that is also an adverb or a verb form is no sure noun
  // («allé la bas», «ne ma prévenu»).
  for (typCateg c : {35, 151, 205, 206, 208})
    if (m->AAutreLectureDeCategorie(c)) return false;
  // A verb's homograph («est», the adjective) is not the agreeing word, nor
  // is a participle after «avoir», which agrees with no subject («Une avocat
  // m'a appelé»).
  const Mot* accord = m->TrouveMotADroiteProche(
      [](Mot* x) {
        return (x->EstCategorie(51) || x->EstCategorie(205) || x->EstCategorie(208)) &&
               !x->AAutreLectureDeCategorie(151) && !x->AAutreLectureDeCategorie(206) &&
               !((x->EstCategorie(205) || x->EstCategorie(208)) &&
                 x->TrouveMotAGauche([](Mot* a) { return a->EstMotFixe(MotFixeAvoir); }, false, false));
      },
      true, 2);
  // A noun that is also an adjective («la capital», «une pair») needs a word
  // of the proposal's gender alone besides its determiner.
  if (m->AAutreLectureDeCategorie(51)) return accord && accord->DonneGenre() == genre;
  return !accord || (accord->DonneGenre() & genre);
}

void ProposeVariantesDeGenre(Analex& a, int p) {
  // Only a noun has a variant: a position listing none is not copied.
  const ListeMots& ici = a.LecturesParDebut(p);
  if (std::none_of(ici.begin(), ici.end(), [](const Mot* m) { return m->DonneCategorie() == 45; })) return;
  const CopieLectures copie(ici);
  const ListeMots& lues = copie.Liste();
  // One list for the linked words of every reading, lent by the thread.
  kdt::ListePretee<Mot::EntreeTraitLie> entrees;
  for (Mot* v : lues) {
    std::uint16_t trait = 0;
    if (!EstLectureActive(a, v, false) || v->DonneCategorie() != 45 || v->DonneAttributOctet() != 0 ||
        v->ATrait(2028) || v->EstMotFixe(kMotFixeNomLa))
      continue;
    entrees->clear();
    if (DonneTraitVariante(v, &trait)) v->DonneValeursTrait(trait, *entrees);
    AjouteVarianteLiee(v, *entrees);
    if (entrees->empty()) continue;
    for (const Mot::EntreeTraitLie& e : *entrees) {
      if (e.type != 2) continue;
      const int b = e.noMot;
      // The entry is v's own word when both genders are forms of one word:
      // another reading of it, and the form of the other gender in v's
      // number rather than the word's canonical form.
      if (Mot* x = LectureDuMot(lues, v, b)) {
        if (!v->RefuseVarianteDeGenre(x)) {
          MarqueVariante(x);
          v->MetsTraitLexical73();
        }
        continue;
      }
      kdt::ChaineN t;
      if (b == v->DonneNoMot())
        t = v->DonneFormeAutreGenre(0, false);
      else
        DonneChainePourNoMot(t, a.DonneContextePerso(), b);
      if (t.EstVide()) continue;
      Mot* c = a.CreeMotSelonCritere(t, 3, {rdico::kIdentDicoPlumeralFR.Vue(), b, 45}, 9, true, false);
      if (!c) continue;
      if (v->RefuseVarianteDeGenre(c)) {
        delete c;
        continue;
      }
      c->RemplaceChaines(v->DonneDebut(), v->DonneFin());
      c->MetsEtatCasse(v->DonneEtatCasse());
      c->MetsCapitale(v->EstDrapeauMorpho3());
      c->RestaureCasseFin(0, false);
      c->MetsAttributOctet(1);
      c->MetsPourcentage(128);
      v->MetsTraitLexical73();
      MarqueVariante(c);
      c->MetsLectureSource(v);
      DeposeProposition(a, c, "Conf_HomoGeneral");
    }
  }
}
