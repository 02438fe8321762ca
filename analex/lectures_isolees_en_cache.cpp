// The analyser's cache of the readings of isolated texts.
#include "analex/lectures_isolees_en_cache.h"

LecturesIsoleesEnCache::LecturesIsoleesEnCache() = default;
LecturesIsoleesEnCache::~LecturesIsoleesEnCache() = default;

LecturesIsoleesEnCache::Cle& LecturesIsoleesEnCache::PrendsCle() {
  if (enCours_ == cles_.size()) cles_.emplace_back();
  return cles_[enCours_++];
}
