// The article generators of the French lexical-query interface: each
// completes the word, builds the converter of its article around it, runs
// the conversion and hands the generator to the caller. They live with the
// converters, which the interface's own layer cannot see.
#include <memory>

#include "articles/conjugaisons/convertisseur_conjugaisons.h"
#include "articles/conjugaisons/generateur_conjugaisons_fr.h"
#include "articles/definitions/convertisseur_definitions_fr.h"
#include "articles/definitions/generateur_definitions_fr.h"
#include "articles/notes/convertisseur_note.h"
#include "articles/synonymes/convertisseur_synonymes_fr.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "verbule/preferences_ouvrage.h"
#include "verbule/recherche_dico.h"
#include "verbule/xml_generateurs_articles.h"

namespace {

// The sub-entries (type 3) get the article of their representative word.
constexpr typeMotRes kTypeSousEntree = 3;

}  // namespace

// Runs a whole conversion just to read its counter, then frees the generator. A null or non-French
// word counts 0, as does one whose conjugation state is not 0 or that cannot be conjugated.
int InterfaceAnalexFR::DonneNbConjugaisons(InterfaceAnalex_MotResultat* m) {
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  if (!mot) return 0;
  // Completed before the state and conjugability are read from it.
  CompleteMotResultat(mot, false);
  if (DonneEtatConjugaison(mot) != 0 || !mot->EstConjugable(DonneContextePerso())) return 0;
  const bool drapeau = false;
  XMLConvertisseurConjugaisons convertisseur(mot, this, OptionsConjugaison(), drapeau);
  const std::unique_ptr<XMLGenerateurConjugaisonsImplFR> generateur = convertisseur.Conv();
  return generateur ? generateur->DonneNbConjugaisons() : 0;
}

// The text is ignored; the two-argument overload does the work.
XMLGenerateurConjugaisonsImpl* InterfaceAnalexFR::DonneGenerateurConjugaisons(
    InterfaceAnalex_MotResultat* m, const std::map<kdt::UniChaine, unsigned>& options, const kdt::UniChaine&) {
  return DonneGenerateurConjugaisons(m, options);
}

// The caller must delete the generator. Conjugability is not tested here, unlike in
// DonneNbConjugaisons.
XMLGenerateurConjugaisonsImpl* InterfaceAnalexFR::DonneGenerateurConjugaisons(
    InterfaceAnalex_MotResultat* m, const std::map<kdt::UniChaine, unsigned>& options) {
  if (!m) return nullptr;
  CompleteMotResultat(m, false);
  const bool drapeau = false;
  XMLConvertisseurConjugaisons convertisseur(m, this, options, drapeau);
  // A French word takes the full conversion, another word ConvPourMot. The generator is moved out
  // of the local converter, so it survives the return.
  std::unique_ptr<XMLGenerateurConjugaisonsImplFR> generateur =
      dynamic_cast<MotResultatFR*>(m) ? convertisseur.Conv() : convertisseur.ConvPourMot();
  return generateur.release();
}

// The first word is only completed, and only if French; the third argument decides which article
// is built. A non-empty word numbered 0 gives null.
XMLGenerateurDefinitionsImpl* InterfaceAnalexFR::DonneGenerateurDefinitions(InterfaceAnalex_MotResultat* aCompleter,
                                                                           const kdt::UniChaine& texte,
                                                                           InterfaceAnalex_MotResultat* m, bool a) {
  if (auto* fr = dynamic_cast<MotResultatFR*>(aCompleter)) CompleteMotResultat(fr, false);
  auto* mot = dynamic_cast<MotResultatFR*>(m);
  // A numbered word gets its article with the recommended preferences;
  // without a word, the text asks for the article of no entry.
  if (m && !m->EstVide()) {
    PreferencesOuvrage ouvrage;
    PreferencesDefinition definition;
    MetsPrefsOuvrageConseillees(m, ouvrage);
    MetsPrefsDefinitionConseillees(m, definition);
    return m->NoMot() != 0 ? DonneGenerateurDef(m, a, false, ouvrage, definition) : nullptr;
  }
  // The text only decides whether an article is made; it is not handed to the converter, which may
  // receive a null word here and then returns an unfilled generator.
  if (texte.EstVide()) return nullptr;
  XMLConvertisseurDefinitionsFR convertisseur(mot, this);
  return convertisseur.Conv().release();
}

// The integers, the text and the output pointer are ignored. The caller owns the result.
XMLGenerateurDefinitionsImpl* InterfaceAnalexFR::DonneGenerateurDefinitionsImpl(MotResultatFR* m, int, int,
                                                                               const kdt::UniChaine&, int*) {
  if (!m) return nullptr;
  // Owns the representative word while mot merely points to it. Declared before the converter, it
  // is destroyed after it, so the converter's pointer stays valid.
  std::unique_ptr<MotResultatFR> representant;
  MotResultatFR* mot = m;
  // If no representative can be created, the sub-entry itself is converted.
  if (m->DonneTypeMot() == kTypeSousEntree && m->NoMotRepresentant() > 0) {
    representant.reset(CreeMotResultatPourNoMotEtCateg(m->NoMotRepresentant(), 0, false, 1));
    if (representant) mot = representant.get();
  }
  // Comes after the switch, so that the word actually converted is the one completed.
  CompleteMotResultat(mot, false);
  // A numbered word from another dictionary gets no article; a word numbered 0 passes whatever its
  // dictionary.
  if (mot->NoMot() != 0 && mot->IdentDico() != rdico::kIdentDicoPlumeralFR) return nullptr;
  XMLConvertisseurDefinitionsFR convertisseur(mot, this);
  return convertisseur.Conv().release();
}

XMLGenerateurDefinitionsImpl* InterfaceAnalexFR::CreeGenerateurDefinitionsImpl() {
  // An unfilled generator, without entry flags or morphologies, owned by the caller.
  return new XMLGenerateurDefinitionsImplFR(DonneContextePerso());
}

// Any non-null word is accepted, French or not, and the caller owns the note generator.
XMLGenerateurNoteImpl* InterfaceAnalexFR::DonneGenerateurNote(InterfaceAnalex_MotResultat* mot, int,
                                                              const kdt::UniChaine&) {
  if (!mot) return nullptr;
  CompleteMotResultat(mot, false);
  XMLConvertisseurNote convertisseur(mot, this, DonneInterfaceML());
  return convertisseur.Conv().release();
}

namespace {

// A null word gives false: the cast fails first, so the dictionary is never asked of a null
// pointer.
bool EstMotFrancaisPrincipal(InterfaceAnalex_MotResultat* mot) {
  return dynamic_cast<MotResultatFR*>(mot) && mot->IdentDico() == rdico::kIdentDicoPlumeralFR;
}

}  // namespace

// Hands over the converter itself, not a generator: no conversion is run and the word is not
// completed here. The caller owns it.
XMLConvertisseurSynonymesML* InterfaceAnalexFR::DonneGenerateurSynonymesImpl(
    InterfaceAnalex_MotResultat* mot, const kdt::UniChaine& options, const std::map<kdt::UniChaine, kdt::UniChaine>& table) {
  if (!EstMotFrancaisPrincipal(mot)) return nullptr;
  return new XMLConvertisseurSynonymesFR(DonneContextePerso(), mot, true, this, options, table);
}

// A null word leaves both outputs untouched, so the caller should initialise its pointers
// beforehand. A null output address skips that half of the work.
void InterfaceAnalexFR::DonneGenerateurSynonymes(InterfaceAnalex_MotResultat* mot, int,
                                                 XMLGenerateurSynonymesImpl** synonymes,
                                                 XMLGenerateurSynonymesImpl** antonymes, const kdt::UniChaine& options,
                                                 const std::map<kdt::UniChaine, kdt::UniChaine>& table) {
  if (!mot) return;
  const bool francais = EstMotFrancaisPrincipal(mot);
  // Done once, ahead of both passes, since they share the word.
  if (francais) CompleteMotResultat(mot, false);
  // Synonyms first, then antonyms, each with a fresh converter built for that direction. A word
  // outside the main French dictionary goes through GenereSynonymesML instead of Conv.
  for (const bool synonyme : {true, false}) {
    XMLGenerateurSynonymesImpl** sortie = synonyme ? synonymes : antonymes;
    if (!sortie) continue;
    XMLConvertisseurSynonymesFR convertisseur(DonneContextePerso(), mot, synonyme, this, options, table);
    *sortie = (francais ? convertisseur.Conv() : convertisseur.GenereSynonymesML()).release();
  }
}

