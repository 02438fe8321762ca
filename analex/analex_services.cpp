// Lattice services lent to other parts: derived readings, the parser's marks,
// the description of a word information and the segment's case.
#include <memory>

#include "analex/analex.h"
#include "analex/transfert_lectures.h"
#include "dico/formes/categories_formes.h"
#include "mots/mot.h"
#include "verbule/formes_speciales_caracteres.h"

namespace {

// Modes, tenses, persons and numbers each share a bit.
bool FlexionsVerbalesCommunes(const Mot* a, const Mot* b) {
  // A zero mask on either side shares nothing, so two readings that both lack a person, for
  // example, do not match.
  return (a->DonneModesMorpho() & b->DonneModesMorpho()) && (a->DonneTempsMorpho() & b->DonneTempsMorpho()) &&
         (a->DonnePersonnesMorpho() & b->DonnePersonnesMorpho()) && (a->DonneNombreMorpho() & b->DonneNombreMorpho());
}

}  // namespace

// Takes ownership of derivee: on false it has been deleted, unless it was null, and the caller
// must not use it again.
bool Analex::AjouteLectureDerivee(Mot* source, Mot* derivee, std::uint16_t categorie, std::int16_t codeOrigine) {
  if (!derivee) return false;
  // Chosen from the category passed in, before 51 may turn into 208 below.
  const std::uint8_t options = (categorie == 151 || categorie == 205 || categorie == 208) ? kTransmetsMorphologie
                               : rdico::EstCategorieNominaleOuAssimilee(categorie)        ? kTransmetsGenreNombre
                                                                                          : 0;
  const auto origine = static_cast<std::uint16_t>(codeOrigine);
  TransmetsInfoMots(source, nullptr, derivee, 0, true, origine, nullptr);
  TransmetsInfoMots(source, source, derivee, options, false, origine, nullptr);
  // Must precede MetsCategorie, because it reads the category derivee still holds: 205 asked to
  // become 51 ends as 208.
  if (categorie == 51 && derivee->DonneCategorie() == 205) categorie = 208;
  derivee->MetsLectureSource(source);
  derivee->MetsCategorie(categorie);
  if (source) {
    derivee->MetsPourcentage(source->DonnePourcentage());
    // The search for a twin below starts from this position. Without a source, derivee keeps its
    // own.
    derivee->MetsPositions(source->DonneDebut(), source->DonneFin());
  }
  Mot* egale = nullptr;
  for (Mot* p : LecturesParDebut(derivee->DonneDebut()))
    if (Actif(p, false) && p->DonneNoMot() == derivee->DonneNoMot() &&
        p->DonneCategorie() == derivee->DonneCategorie() &&
        (!derivee->EstCategorie(151) || FlexionsVerbalesCommunes(p, derivee))) {
      egale = p;
      break;
    }
  bool remplace = false;
  if (egale) {
    // A twin normally causes derivee to be dropped. It gives way only when the source has origin
    // 0, derivee has 8, the twin's is not 0, and source and twin end together.
    remplace = source && source->DonneOrigine() == 0 && derivee->DonneOrigine() == 8 && egale->DonneOrigine() != 0 &&
               source->DonneFin() == egale->DonneFin();
    if (derivee->DonneOrigine() == 8 && egale->DonneOrigine() == 3) egale->MetsOrigine(8);
    if (!remplace) {
      delete derivee;
      return false;
    }
  }
  if (!AjouteLecture(derivee)) {
    delete derivee;
    return false;
  }
  // Done only once the insertion has succeeded, so a refused derivee leaves the twin's state
  // alone.
  if (remplace) egale->MetsEtat(1);
  return true;
}

void Analex::MarqueLecturesSelonCode(std::uint64_t bits, std::uint16_t position, int code) {
  VerifiePosition(position);
  for (Mot* m : LecturesParDebut(position))
    if (m->DonneNoLexie() == code) m->AjouteMarques(bits);
}

kdt::ChaineN Analex::DonneDescriptionPourInfo(const kdt::ChaineN& texte, const DescriptionMotLue& info, int format) {
  // The word exists only for this description and is freed on return; if none is created, the
  // description stays empty.
  std::unique_ptr<Mot> m(CreeMotPourInfoMot(texte, info, static_cast<std::uint32_t>(format), true));
  kdt::ChaineN description;
  if (m) m->DonneDescriptionMorpho(description, format);
  return description;
}

// Reads texteSegment_, which keeps the typed case, since texteTravail_ is lower-cased.
// PrepareTexteSegment copies the whole sentence into it, so capitals are judged beyond the
// segment's own tokens.
bool Analex::TexteEstEnMajuscules() const { return chaineling::ASlmtDesMajuscules(texteSegment_); }
