// The table of elidable words: every entry whatever its case, nothing longer,
// shorter or starting with another letter.
#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

#include "analex/elisions.h"

TEST(MotsElidables, TexteDUnMotElidable) {
  const struct {
    std::u16string_view texte;
    bool elidable;
  } cas[] = {
      {u"l", true},        {u"L", true},      {u"n", true},       {u"qu", true},      {u"Qu", true},
      {u"lorsqu", true},   {u"LORSQU", true}, {u"jusqu", true},   {u"quoiqu", true},  {u"puisqu", true},
      {u"", false},        {u"q", false},     {u"x", false},      {u"\u00e9", false}, {u"la", false},
      {u"lorsque", false}, {u"quoi", false},  {u"jusqu'", false}, {u"1", false},
  };
  for (std::size_t i = 0; i < std::size(cas); ++i)
    EXPECT_EQ(EstChaineFormantMotEliday(cas[i].texte), cas[i].elidable) << "cas " << i;
}
