// The analyser's cache of the readings of isolated texts.
#include "analex/lectures_isolees_en_cache.h"

#include "analex/reponses_dico_en_cache.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"

LecturesIsoleesEnCache::LecturesIsoleesEnCache() = default;
LecturesIsoleesEnCache::~LecturesIsoleesEnCache() = default;

// Keys are used as a stack: the deque grows when calls nest deeper than before, and a finished
// call's key is handed out again with its old content, so its taker must rewrite it.
LecturesIsoleesEnCache::Cle& LecturesIsoleesEnCache::PrendsCle() {
  if (enCours_ == cles_.size()) cles_.emplace_back();
  return cles_[enCours_++];
}

void LecturesIsoleesEnCache::Entree::Prepare() { lectures.reserve(kLecturesMin); }

// Without settings both flags keep the values the caller passed in.
void LecturesIsoleesEnCache::Entree::Restitue(const ReglagesFR* reglages, bool& filtreForme1, bool& filtreForme2) {
  if (reglages) {
    filtreForme1 = reglages->ImposeGraphieRectifiee();
    filtreForme2 = reglages->ImposeGraphieTraditionnelle();
  }
}

// Writes three units whatever the values, so what follows in the key starts at a fixed place.
// Accents tolerated plus phonetic search gives 1 | 8 = 9 in the first unit.
void EtatHeriteIsole::Ecris(std::u16string& cle) const {
  const auto bit = [](bool b, int n) { return static_cast<unsigned>(b) << n; };
  cle.push_back(static_cast<char16_t>(bit(tolereAccents, 0) | bit(correctionLecturesDouteuses, 1) |
                                      bit(correctionLecturesRegionales, 2) | bit(recherchePhonetique, 3) |
                                      bit(frequenceAuDelaDe40, 4)));
  cle.push_back(static_cast<char16_t>(valeurTrait1));
  cle.push_back(static_cast<char16_t>(categorieAttendue));
}

LecturesIsoleesEnCache* LecturesIsoleesServies(ReponsesDicoEnCache* reponses, const ContextePerso* contexte,
                                               int debutImpose, int typeAnalyse) {
  // Bits 8 to 11 of typeAnalyse hold the state tested here: 0x0100 is refused, 0x0200 passes.
  if (!reponses || !reponses->EstActif() || debutImpose != -1 || ((typeAnalyse >> 8) & 0xF) == 1 || !contexte ||
      !contexte->DicosPerso().empty())
    return nullptr;
  return &reponses->LecturesIsolees();
}
