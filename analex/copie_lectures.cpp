#include "analex/copie_lectures.h"

#include <memory>
#include <vector>

namespace {

// The thread's buffers; those below `enCours` are taken by live copies.
struct TamponsCopies {
  std::vector<std::unique_ptr<ListeMots>> listes;
  std::size_t enCours = 0;
};

TamponsCopies& Tampons() {
  thread_local TamponsCopies tampons;
  return tampons;
}

}  // namespace

CopieLectures::CopieLectures() {
  TamponsCopies& t = Tampons();
  if (t.enCours == t.listes.size()) t.listes.push_back(std::make_unique<ListeMots>());
  liste_ = t.listes[t.enCours++].get();
}

CopieLectures::CopieLectures(const ListeMots& source) : CopieLectures() { liste_->assign(source.begin(), source.end()); }

CopieLectures::~CopieLectures() {
  liste_->clear();
  --Tampons().enCours;
}
