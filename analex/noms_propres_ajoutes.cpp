// State 8: a reading that may also be a name («Pierre», «Rose», «Lyon»)
// gets a presumed proper-noun reading over the same tokens, at the weight
// the reading asks for.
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
    for (Mot* v : lectures) {
      if (!v->EstNonElimine() || v->EstDrapeau8()) continue;
      const typCateg c = v->DonneCategorie();
      if (c != 45 && c != 51 && c != 208 && c != 151 &&
          (!v->EstNombreOuSiglePouvantEtreNomPropre() || v->EstDrapeauMorpho0()))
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
