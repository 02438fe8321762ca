/*
 * Carries what a reading should inherit onto the reading that takes its place: letter case,
 * spacing, elision, inflection, origin and one detection. TransmetsInfoMots draws on a single
 * source, either the first reading, which gives mainly its case through RestaureCasseMot, or the
 * second, which gives spacing, elision and, as the options ask, morphology. The target is modified
 * in place and the sources are only read. An extra category the target could also have is handed
 * back through a pointer, not filed here.
 */
#include "analex/transfert_lectures.h"

#include <cstring>

#include "analex/detections_lexicales.h"
#include "analex/elisions.h"
#include "kdt/textes_gardes.h"
#include "mots/mot.h"
#include "verbule/recherche_dico.h"

namespace {

// The case of `modele`, letter by letter, on `texte`.
void TransfertCasse(const kdt::ChaineN& modele, kdt::ChaineN& texte) {
  // Changed in its own buffer.
  std::u16string t = texte.Libere();
  // Letters past the end of the model keep their case: model «AbC» over «abcd» gives «AbCd».
  for (std::size_t i = 0; i < t.size() && i < modele.Longueur(); ++i)
    t[i] = kdt::UniCaractere::EstMajuscule(modele[i]) ? kdt::UniCaractere::Majuscule(t[i])
                                                      : kdt::UniCaractere::Minuscule(t[i]);
  texte = kdt::ChaineN(std::move(t));
}

bool EstSoudureDisjoindre(const OccurrenceDetection& d) {
  // With no such type installed the answer is false, so an absent type never matches a detection.
  const FabriqueTypeDeDetection type = DonneServicesDetections().soudureDisjoindre;
  return type && d.typeDeDetection == type;
}

bool ASoudureDisjoindre(Mot* m) {
  return m->ContientDetectionSelon({0}, [](OccurrenceDetection& d) { return EstSoudureDisjoindre(d); });
}

bool FinitParApostrophe(const Mot* m) {
  const kdt::ChaineN& f = m->DonneChaine();
  // The emptiness test comes first because the index of the last character would wrap around on an
  // empty form.
  return !f.EstVide() && kdt::UniCaractere::EstApostrophe(f[f.Longueur() - 1]);
}

// A target filed over a typed elided word («se» over «c’») whose own elided
// spelling is an elidable word («s’») is spelt so, and that mark is the one
// the parser starts each candidate from (EstDrapeauMorpho2Orig).
void ElideCommeTapee(const Mot* second, Mot* cible) {
  if (!second->EstDrapeauMorpho2() || !cible->ATrait(1228) || !FinitParApostrophe(second) ||
      FinitParApostrophe(cible))
    return;
  const kdt::ChaineN& typee = second->DonneChaine();
  const kdt::ChaineN forme = FormeElidee(cible->DonneChaine(), typee[typee.Longueur() - 1]);
  // The test is made without the final mark: «s’» is looked up as «s». If it fails, the target is
  // left untouched.
  if (!EstChaineFormantMotEliday(forme.Vue().substr(0, forme.Longueur() - 1))) return;
  cible->MetsForme(forme);
  cible->MetsFormeSauvee(forme);
  cible->MetsDrapeauAccord2(true);
}

}  // namespace

void RestaureCasseMot(std::uint8_t code, bool casseDeLexie, bool majusculeInitiale, Mot* m) {
  // The restored spelling, made in a buffer the thread keeps (nothing below
  // calls back here).
  thread_local kdt::ChaineN tampon;
  kdt::ChaineN& copie = tampon;
  kdt::CopieTexte(copie, m->DonneChaineCasse());
  if (code == 2 || code == 6)
    rdico::DeMinusculiseSelonCode(copie, code);
  else if (code == 4 && casseDeLexie && m->DonneLexie())
    TransfertCasse(m->DonneLexie()->DonneTexte(m->DonneContextePerso()), copie);
  if (majusculeInitiale) copie.MajusculisePremiereLettre();
  if (!copie.EstVide() && kdt::UniCaractere::EstMajuscule(copie[0])) m->MetsDrapeauMorpho3(true);
  // The form follows the restored case only if it was identical to the cased spelling; a form that
  // already differed is kept, and only the saved form changes.
  if (m->DonneChaineCasse() == m->DonneChaine()) m->MetsForme(copie);
  m->MetsFormeSauvee(copie);
}

void TransmetsInfoMots(Mot* premier, Mot* second, Mot* cible, std::uint8_t options, bool dePremier,
                       std::uint16_t origine, std::uint16_t* categorieEnPlus) {
  // Cleared before any early return, so the caller never reads a stale category.
  if (categorieEnPlus) *categorieEnPlus = 0;
  if (!cible) return;
  Mot* source = nullptr;
  if (dePremier && premier) {
    source = premier;
    std::uint8_t code = premier->DonneEtatCasse();
    // A first reading still in its lexicon case passes on no case of its own: the target then
    // takes that of its own lexicon entry.
    if (code == premier->DonneEtatCasseLexie()) code = cible->DonneEtatCasseLexie();
    cible->MetsEtatCasse(code);
    RestaureCasseMot(code, false, false, cible);
    cible->MetsDrapeau25(true);
    // Must follow RestaureCasseMot, which writes the saved form too; the first reading's spelling
    // has the last word.
    cible->MetsFormeSauvee(premier->DonneChaineCasse());
    cible->MetsDrapeauMorpho4(premier->EstDrapeauMorpho4());
    if (options & kTransmetsGenreNombreToujours) cible->CopieGenreNombre(premier);
  } else if (second) {
    source = second;
    cible->MetsDrapeau25(true);
    // A lone apostrophe (length 1) or a sign of category 176 is not taken for an elided word.
    if (second->DonneChaine().Longueur() > 1 && FinitParApostrophe(second) && second->DonneCategorie() != 176 &&
        !cible->ATrait(1228)) {
      // After an elided word: one blank, and the elision flag goes.
      cible->MetsDrapeauMorpho2(false);
      cible->MetsEspaceApres(1, 0);
    } else {
      if (!(options & kTransmetsSansDrapeauMorpho2)) {
        const bool verbeCible = cible->EstCategorie151Ou204A208(), verbeSecond = second->EstCategorie151Ou204A208();
        // The flag passes between two readings with trait 1228, or when exactly one of the two is
        // a verb by this test.
        if ((cible->ATrait(1228) && second->ATrait(1228)) || verbeCible != verbeSecond) {
          cible->MetsDrapeauMorpho2(second->EstDrapeauMorpho2());
          ElideCommeTapee(second, cible);
        }
      }
      cible->MetsEspaceApres(second->DonneDrapeauxMorpho30(), second->DonneTypeEspaceApres());
    }
    if (options & kTransmetsMorphologie) {
      cible->MetsModes(second->DonneModes());
      cible->MetsTemps(second->DonneTemps());
      cible->MetsPersonnes(second->DonnePersonnes());
      cible->MetsGenre(second->DonneGenre());
      cible->MetsNombre(second->DonneNombre());
      // Comes after the modes, tenses, persons, gender and number are set, since the form is
      // regenerated for them.
      cible->RegenereForme(second);
    } else if (options & (kTransmetsGenreNombre | kTransmetsGenreNombreToujours)) {
      cible->CopieGenreNombre(second);
    }
    const bool verbe = cible->DonneCategorie() == 151;
    // Options are tried in order: the first changes the target's category itself, the next two
    // leave it and only report the extra one.
    if ((options & kTransmetsVerbeEn206) && verbe) {
      cible->MetsCategorie(206);
    } else if ((options & kTransmetsLecture206EnPlus) && verbe) {
      if (categorieEnPlus) *categorieEnPlus = 206;
    } else if ((options & kTransmetsLecture208EnPlus) && cible->DonneCategorie() == 205) {
      if (categorieEnPlus) *categorieEnPlus = 208;
      cible->RegenereForme(second);
    }
  }
  if (origine != 0) cible->MetsOrigine(origine);
  // The detection is carried over only once: a target that already has it gets no second copy.
  if (source && source->ATraitLexical69() && ASoudureDisjoindre(source) && !ASoudureDisjoindre(cible))
    AjouteDetectionLexicale(*cible, kSoudureDisjoindre);
}
