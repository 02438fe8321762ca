// Reading lists: adding, inserting and removing readings in the lists by
// start and end position, temporaries, and the percentages set on them.
#include "analex/analex.h"
#include "analex/drapeaux_jetons.h"
#include "analex/memo_adverbes.h"
#include "analex/operations_analex.h"

#include <algorithm>
#include <string>

#include "analex/predicats_lectures.h"
#include "kdt/exceptions.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

// Returns true only when the reading was filed. The refusals before RattacheTiret leave the
// reading undeleted, so it is still the caller's to handle.
bool Analex::AjouteLecture(Mot* lecture) {
  if (!lecture) return false;
  if (etat_ == 10 && DansTables(lecture->DonneDebut())) {
    int p = lecture->DonneDebut();
    // With nothing filed at the start position, the duplicates are looked for one token earlier
    // when that token begins with a character EstTDU accepts.
    if (LecturesParDebut(p).empty() && p - 1 >= debutSegment_ && EstTDU(DonneCarDebutJeton(p - 1))) --p;
    for (Mot* e : LecturesParDebut(p)) {
      if (e->DonneNoMot() != lecture->DonneNoMot()) continue;
      if (e->EstCategorie151Ou204A208() && e->DonneModes() != lecture->DonneModes()) continue;
      // Reaching this test, both readings have the same word number. The new one is refused as a
      // duplicate unless the filed one has origin 13 and another category.
      if (e->DonneOrigine() != 13 || e->DonneCategorie() == lecture->DonneCategorie()) return false;
    }
  }
  if (lecture->DonneDebut() >= lecture->DonneFin()) return false;
  // In a phonetic search a reading is filed with half its percentage, rounded down (85 becomes
  // 42), and origins 0, 8 and 9 become 6.
  if (recherchePhonetique_) {
    if (TrouveAutreLecture(lecture, EstLectureTrait3781Exacte, false, false)) return false;
    if (lecture->DonneOrigine() == 0 || lecture->DonneOrigine() == 8 || lecture->DonneOrigine() == 9)
      lecture->MetsOrigine(6);
    lecture->MetsPourcentage(static_cast<std::uint8_t>(lecture->DonnePourcentage() / 2));
  }
  bool deposer = true;
  // RattacheTiret can clear `deposer`; the reading is then not inserted and the method returns
  // false.
  RattacheTiret(lecture, &deposer);
  if (deposer) InsereLecture(lecture);
  return deposer;
}

// Files the reading under both its start and its end.
void Analex::InsereLecture(Mot* lecture) {
  const int d = lecture->DonneDebut(), f = lecture->DonneFin();
  // The end position is itself an index of the tables, hence f + 1 entries. This must come before
  // the references to the lists are taken below, since resizing could leave them dangling.
  if (!DansTables(f)) RedimensionneTables(f + 1);
  VerifiePosition(d);
  // Token twins are the phrase's: a single word has none.
  if (!EstEnModeMotSeul()) lecture->CalculeOuverture();
  lecture->SauvePourcentage();
  // Bit 4 marks each token the reading covers, end excluded: a reading from 2 to 5 marks tokens 2,
  // 3 and 4.
  if (!lecture->ATraitLexical69() && lecture->DonneCategorie() != 727 && !lecture->EstMotFixe(MotFixeZzsegment))
    for (int p = d; p < f; ++p) MetsBitsDrapeauxJeton(drapeauxJetons_, p, 1u << 4, true);
  ListeMots& debut = lecturesParDebut_[static_cast<std::size_t>(d)];
  ListeMots& fin = lecturesParFin_[static_cast<std::size_t>(f)];
  // A position rarely holds more readings than this: one allocation for its list.
  constexpr std::size_t kLecturesParPosition = 8;
  if (debut.capacity() == 0) debut.reserve(kLecturesParPosition);
  if (fin.capacity() == 0) fin.reserve(kLecturesParPosition);
  // The newest reading goes to the front. Inserting invalidates the iterators on both lists, so
  // code that adds readings while walking one must walk a copy.
  debut.insert(debut.begin(), lecture);
  fin.insert(fin.begin(), lecture);
  if (lecture->DonneAnalex() != this) memoAdverbes_->lecturesEtrangeres = true;
  NoteListeOccupee(d);
  NoteListeOccupee(f);
  if (lecture->DonneCategorie() == 206) premiereFinAuxiliaire_ = std::min(premiereFinAuxiliaire_, f);
  if (lecture->DonneAttributOctet() != 0) InfoPosEn(d).drapeaux[7] = 1;
}

void Analex::EnleveDeListe(ListeMots& liste, const Mot* m) {
  liste.erase(std::remove(liste.begin(), liste.end(), m), liste.end());
}

// While a collection is in progress the reading is deleted, and the caller's pointer is dead after
// the call. Otherwise it is only taken out of the lists and handed over to `analyseur_` or to the
// temporaries. In single-word mode without a collection nothing changes.
void Analex::RetireLecture(Mot* lecture) {
  if (listeCollecte_) {
    EnleveDeListe(*listeCollecte_, lecture);
    delete lecture;
    return;
  }
  if (EstEnModeMotSeul()) return;
  const int d = lecture->DonneDebut(), f = lecture->DonneFin();
  memoAdverbes_->NoteChangementA(d);
  auto it = infosPositions_.find(d);
  if (it != infosPositions_.end()) EnleveDeListe(it->second.lectures, lecture);
  if (DansTables(d)) EnleveDeListe(lecturesParDebut_[static_cast<std::size_t>(d)], lecture);
  if (DansTables(f)) EnleveDeListe(lecturesParFin_[static_cast<std::size_t>(f)], lecture);
  for (auto& [p, liste] : lecturesCompletion_) EnleveDeListe(liste, lecture);
  for (ListeMots* l : {&lecturesEliminees_, &lecturesDouteuses_, &lecturesRetenues_, &lecturesEcartees_})
    EnleveDeListe(*l, lecture);
  // The binary search needs `transmises_` sorted by address; the equality test keeps another
  // reading from being erased when this one is absent.
  if (const auto it = std::lower_bound(transmises_.begin(), transmises_.end(), lecture);
      it != transmises_.end() && *it == lecture)
    transmises_.erase(it);
  if (analyseur_)
    analyseur_->AjouteLectureRetiree(lecture);
  else
    lecturesTemporaires_.push_back(lecture);
}

ListeMots Analex::DonneToutesLectures() const {
  ListeMots toutes;
  for (int p = debutSegment_; p < finSegment_; ++p)
    for (Mot* m : LecturesParDebut(p)) toutes.push_back(m);
  return toutes;
}

Analex::_typInfoPos* Analex::DonneInfoPos(int position) {
  if (position < 0) return nullptr;
  return &InfoPosEn(position);
}

// Resets every field but saves the storage of the list: it is moved out, cleared, which keeps its
// capacity, and put back empty.
void Analex::VideInfoPos(_typInfoPos& info) {
  ListeMots lectures = std::move(info.lectures);
  lectures.clear();
  info = _typInfoPos{};
  info.lectures = std::move(lectures);
}

// Takes a map node from the free stack when there is one, gives it the new position as key and
// empties it, so no node is allocated. `place` is the insertion hint the caller found with
// lower_bound.
Analex::_typInfoPos& Analex::FaisInfoPos(int position, std::map<int, _typInfoPos>::iterator place) {
  if (infosLibres_.empty()) return infosPositions_.emplace_hint(place, position, _typInfoPos{})->second;
  auto noeud = std::move(infosLibres_.back());
  infosLibres_.pop_back();
  noeud.key() = position;
  VideInfoPos(noeud.mapped());
  return infosPositions_.insert(place, std::move(noeud))->second;
}

// Finds the entry through the pointer index first, then in the map, and creates it when both lack
// it. Negative positions are never indexed and go through the map each time.
Analex::_typInfoPos& Analex::InfoPosEn(int position) {
  const auto i = static_cast<std::size_t>(position);
  if (position >= 0 && i < infoParPosition_.size() && infoParPosition_[i]) return *infoParPosition_[i];
  const auto place = infosPositions_.lower_bound(position);
  _typInfoPos* info = nullptr;
  if (place != infosPositions_.end() && place->first == position) {
    info = &place->second;
  } else {
    info = &FaisInfoPos(position, place);
  }
  // (A map node stays in place until LibereInfosPositions.) The index takes
  // every position of the tables at once.
  if (position >= 0) {
    if (i >= infoParPosition_.size()) infoParPosition_.resize(std::max(i + 1, lecturesParDebut_.size()), nullptr);
    infoParPosition_[i] = info;
  }
  return *info;
}

// The index goes first because its pointers lead to the nodes about to be set aside. References
// obtained earlier must not be used afterwards: their entries will be emptied and given to other
// positions.
void Analex::LibereInfosPositions() {
  infoParPosition_.clear();
  // From the last position down: the first one ends on top of the stack.
  while (!infosPositions_.empty()) infosLibres_.push_back(infosPositions_.extract(std::prev(infosPositions_.end())));
}

Mot* Analex::GardeTemporaire(Mot* mot) {
  lecturesTemporaires_.push_back(mot);
  return mot;
}

// Touches the readings that start with `m` and end no later than it, `m` included when it passes
// the test. With `m` from 2 to 5, a reading from 2 to 4 qualifies and one from 2 to 6 does not.
void Analex::MetsPourcentageLectures(Mot* m, const Predicat& test, std::uint8_t pourcentage) {
  for (Mot* r : LecturesParDebut(m->DonneDebut()))
    if (r->EstNonElimine() && r->DonneFin() <= m->DonneFin() && test(r)) r->MetsPourcentage(pourcentage);
}

void Analex::ReactiveLecture(Mot* m) { m->Reactive(); }
