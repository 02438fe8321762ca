/*
 * Builds the French inflection lines and morphologies and writes the morphology block of the
 * article. CreeMorphologie makes a morphology, whose constructor derives its inflection line from
 * the column and the word; the caller appends the result to Morphologies. GenereXMLMorphologie
 * reads that list and MotInvariable, so both must be settled before it runs.
 */
#include "articles/definitions/generateur_definitions_fr.h"

#include "dico/formes/info_forme_dico_francais.h"
#include "module/mot_resultat_fr.h"

using kdt::UniChaine;

namespace {

// A no-break space in UTF-8. As a literal of its own, its hex escape cannot run into the letters
// that follow.
#define ESP "\xc2\xa0"

struct TextesColonne {
  const char *code, *abreviation, *court, *long_, *article;
};
// Indexed directly by the column number, so the order of the rows must follow columns 0 to 3.
constexpr TextesColonne kColonnes[] = {
    {"ms", "m." ESP "s.", "masc.", "masculin singulier", "un"},
    {"mp", "m." ESP "pl.", "plur.", "masculin pluriel", "des"},
    {"fs", "f." ESP "s.", "fém.", "féminin singulier", "une"},
    {"fp", "f." ESP "pl.", "plur.", "féminin pluriel", "des"},
};

// Only category 45 can show an article, and each listed trait suppresses it, except that 1127 and
// 338 do so only together: a word with 1127 alone keeps its article.
bool ArticleMontre(MotResultatFR& mot) {
  if (mot.NoCateg() != 45) return false;
  return !(mot.ATrait(1247) || mot.ADescripteurSemantique(1641, false) || mot.ATrait(996) || mot.ATrait(1328) ||
           mot.ATrait(1177) || (mot.ATrait(1127) && mot.ATrait(338)));
}

}  // namespace

// The word is dereferenced for every column and must not be null. A column above 5 gets no code or
// labels.
XMLGenerateurDefinitionsImplFR::DefFlexionFR::DefFlexionFR(std::uint16_t colonne, MotResultatFR* mot) {
  Colonne = colonne;
  if (colonne <= 3) {
    const TextesColonne& t = kColonnes[colonne];
    Code = t.code;
    Abreviation = t.abreviation;
    LibelleCourt = t.court;
    LibelleLong = t.long_;
    if (ArticleMontre(*mot)) TexteAvantForme = t.article;
  } else if (colonne == 4) {
    Code = "fCanon";
    const int c = mot->NoCateg();
    // Only these categories, without trait 1280, have their canonical form labelled as an
    // infinitive; for other words column 4 carries a code and no label.
    if ((c == 151 || c == 205 || c == 206 || c == 208) && !mot->ATrait(1280)) {
      Abreviation = "inf.";
      LibelleCourt = "inf.";
      LibelleLong = "infinitif";
    }
  } else if (colonne == 5) {
    Code = "verbeConjug";
  }
  // A canonical form that already starts with an article must not get a second one: "les " in
  // front would otherwise be preceded by "des" in the plural columns. This runs after the column
  // texts are set, since it clears one of them.
  if (mot->NoCateg() == 45) {
    const UniChaine canonique = mot->FormeCanonique();
    for (const char* a : {"le ", "la ", "les ", "l\xe2\x80\x99"})
      if (canonique.CommencePar(a)) TexteAvantForme = "";
  }
}

// Bit 10 of the form rejects the word whatever its category; a word without a form is judged by
// its category alone.
bool XMLGenerateurDefinitionsImplFR::DefFlexionFR::ConvientAuMot(MotResultatFR* mot) {
  if (!mot) return false;
  auto f = mot->FormeFR();
  if (f && f->EstInfoMotBit(10)) return false;
  switch (mot->NoCateg()) {
    case 45:
    case 68:
    case 51:
    case 151:
    case 52:
    case 47:
      return true;
    default:
      return false;
  }
}

// The registry is the generator's list before this morphology joins it. Init therefore receives
// the heading of the first morphology, or this one's own heading when the list is still empty. The
// third text and the second boolean are ignored.
XMLGenerateurDefinitionsImplFR::MorphologieFR::MorphologieFR(const UniChaine& affichage, const UniChaine& entete,
                                                             const UniChaine&, std::uint16_t colonne,
                                                             const MorphologieGlobal* registre, bool formeVerbale,
                                                             MotResultatFR* mot, int pourcentage, bool,
                                                             std::uint8_t masque, std::uint8_t rang)
    : Morphologie(entete, pourcentage, masque, rang), FormeVerbale(formeVerbale) {
  LigneFlexion = std::make_shared<DefFlexionFR>(colonne, mot);
  Affichage = affichage;
  NomPropre = mot->NoCateg() == 68;
  ContientLettre = false;
  // One letter anywhere in the heading is enough. A heading such as "24" has none and makes the
  // invariability tag carry afficher="0".
  for (char16_t c : entete.Vue()) ContientLettre = ContientLettre || kdt::UniCaractere::EstLettre(c);
  FormeLocution = mot->EstLocution();
  Init(registre && !registre->empty() ? registre->front()->Entete : entete);
}

void XMLGenerateurDefinitionsImplFR::MorphologieFR::MetsTextesFlexion(const UniChaine* code,
                                                                      const UniChaine* libelleCourt,
                                                                      const UniChaine* libelleLong,
                                                                      const UniChaine* avantForme) {
  if (code) LigneFlexion->Code = *code;
  if (libelleCourt) LigneFlexion->LibelleCourt = *libelleCourt;
  if (libelleLong) LigneFlexion->LibelleLong = *libelleLong;
  if (avantForme) LigneFlexion->TexteAvantForme = *avantForme;
}

// The unnamed integer is dropped and the percentage is always 0. The address of Morphologies is
// passed so that the new object can read the first heading.
std::shared_ptr<XMLGenerateurDefinitionsImpl::Morphologie> XMLGenerateurDefinitionsImplFR::CreeMorphologie(
    const UniChaine& affichage, const UniChaine& entete, const UniChaine& troisieme, std::uint16_t colonne,
    MotResultatFR* mot, int, std::uint8_t masque, std::uint8_t rang) {
  return std::make_shared<MorphologieFR>(affichage, entete, troisieme, colonne, &Morphologies, EntreeFormeVerbale, mot,
                                         0, false, masque, rang);
}

void XMLGenerateurDefinitionsImplFR::GenereXMLMorphologie() {
  if (Morphologies.empty()) return;
  // Null when the first morphology is of another type; the ordinary path below then applies even
  // to an invariable word.
  const auto* m = dynamic_cast<const MorphologieFR*>(Morphologies.front().get());
  // An invariable word writes its first morphology only, as the others would repeat the same
  // spelling, and returns before the conjugator link.
  if (MotInvariable && m) {
    if (m->NomPropre) Sortie += "<np_commercial/>\n";
    if (m->NormalementInvariable)
      Sortie += FormatTexte("<normalement_invariable afficher=\"%d\"/>", {m->ContientLettre ? 1 : 0});
    else
      Sortie += FormatTexte("<invariable afficher=\"%d\"/>\n", {m->ContientLettre ? 1 : 0});
    std::uint32_t compteur = 0;
    GenereXMLMorpho(compteur, *m, m->OptionGenereXMLMorpho());
    return;
  }
  // The link needs a verb-form entry without trait 1280 whose first morphology is not a locution.
  if (EntreeFormeVerbale && !EntreeATrait1280 && !(m && m->FormeLocution)) Sortie += "<lien_vers_conjugueur/>\n";
  GenereXMLMorphos();
}
