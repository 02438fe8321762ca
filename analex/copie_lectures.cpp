#include "analex/copie_lectures.h"

#include <memory>
#include <vector>

thread_local CopieLectures::Pile CopieLectures::pile_;

namespace {

// The thread's lists and the table of them that its Pile reads.
struct ListesDuFil {
  std::vector<std::unique_ptr<ListeMots>> listes;
  std::vector<ListeMots*> table;
};

}  // namespace

ListeMots* CopieLectures::PrendsNouvelle() {
  thread_local ListesDuFil fil;
  fil.listes.push_back(std::make_unique<ListeMots>());
  fil.table.push_back(fil.listes.back().get());
  pile_.listes = fil.table.data();
  pile_.nb = fil.table.size();
  return pile_.listes[pile_.enCours++];
}
