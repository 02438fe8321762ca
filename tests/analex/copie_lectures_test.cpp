// Copies of reading lists in the thread's buffers: each copy keeps what it
// copied while the source changes and while copies made inside it come and
// go (a pass run from another pass's walk).
#include "analex/copie_lectures.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Stand-in readings: the copies only hold the addresses.
Mot* Lecture(int n) { return reinterpret_cast<Mot*>(static_cast<std::uintptr_t>(16 * n)); }

TEST(CopieLectures, CopiesImbriquees) {
  ListeMots source = {Lecture(1), Lecture(2)};
  const CopieLectures externe(source);
  source.push_back(Lecture(3));
  source.erase(source.begin());
  {
    const CopieLectures interne(ListeMots{Lecture(4)});
    EXPECT_EQ(interne.Liste(), ListeMots{Lecture(4)});
    CopieLectures vide;
    vide.Liste().push_back(Lecture(5));
    EXPECT_EQ(externe.Liste(), (ListeMots{Lecture(1), Lecture(2)}));
    EXPECT_EQ(interne.size(), 1u);
  }
  // Buffers released in turn are taken again: the next copy starts empty.
  CopieLectures suivante;
  EXPECT_TRUE(suivante.empty());
  const CopieLectures autre(source);
  EXPECT_EQ(autre.Liste(), (ListeMots{Lecture(2), Lecture(3)}));
  EXPECT_EQ(externe.Liste(), (ListeMots{Lecture(1), Lecture(2)}));
  EXPECT_EQ(externe[1], Lecture(2));
}

}  // namespace
