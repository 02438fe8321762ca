// State 8: a reading that may also be a name («Pierre», «Rose», «Lyon»)
// gets a presumed proper-noun reading over the same tokens, at the weight
// the reading asks for.
#include <algorithm>

#include "analex/analex.h"
#include "analex/copie_lectures.h"
#include "analex/predicats_lectures.h"
#include "analex/tranches_texte.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "mots/predicats_contextes_determinants_noms.h"
#include "reglages/reglages_fr.h"

void Analex::AjouteLecturesNomsPropres(ContexteAnalyse* contexte) {
  for (int i = debutPlage_; i < finPlage_ && DansTables(i); ++i) {
    if (i == 0 && DrapeauProfilCode4.load(std::memory_order_acquire)) continue;
    // The new readings go to this list: a copy is walked.
    const CopieLectures lectures(LecturesParDebut(i));
    // A number or an acronym needs a number reading at its position, or a
    // short form in capitals: the list is read once for all its readings
    // (again once a reading is added).
    const auto nombreIci = [this, i] {
      const ListeMots& ici = LecturesParDebut(i);
      return std::any_of(ici.begin(), ici.end(), [](const Mot* m) { return m->DonneCategorie() == 70; });
    };
    bool nombre = nombreIci();
    for (Mot* v : lectures) {
      if (!v->EstNonElimine() || v->EstDrapeau8()) continue;
      const typCateg c = v->DonneCategorie();
      const std::size_t n = v->DonneChaine().Longueur();
      if (c != 45 && c != 51 && c != 208 && c != 151 &&
          (!(nombre || (n >= 2 && n <= 3 && v->DonneEtatCasse() == 2)) || !v->EstNombreOuSiglePouvantEtreNomPropre() ||
           v->EstDrapeauMorpho0()))
        continue;
      std::uint8_t pourcentage = 128;
      if (!v->DemandeLectureNomPropre(contexte, pourcentage, true)) continue;
      const int fin = v->DonneFin();
      const int debutTexte = DonneDebutJetonDansTexte(i);
      const int longueur = DonneDebutJetonDansTexte(fin - 1) + DonneLgJeton(fin - 1) - debutTexte;
      if (longueur <= 0) continue;
      kdt::TexteEmprunte texteNom;  // a copy in a kept buffer
      CopieDans(*texteNom,
                TrancheDe(texteSegment_, static_cast<std::size_t>(debutTexte), static_cast<std::size_t>(longueur)));
      Mot* nom = CreeLecturePresumee(*texteNom, i, fin, 68, pourcentage, false, false);
      nombre = nombreIci();
      if (!nom) continue;
      if (c == 45)
        nom->MetsTraitLexical34();
      else if (c == 51)
        nom->MetsTraitLexical35();
      else if (c == 208)
        nom->MetsTraitLexical36();
      else
        nom->MetsTraitLexical33();
      if (EstMotInfoFlexion1783OuTraits1183(v)) nom->MetsTraitLexical37();
    }
  }
}
