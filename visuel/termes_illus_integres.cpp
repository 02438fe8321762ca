#include "visuel/donnees_visuel.h"

namespace visuel {

// The built-in rows known today; the data files' maker supplies the others
// with the files (a term number here replaces the illustration record's).
const std::vector<TermeIllusIntegre> kTermesIllusIntegres = {
    {29663, 28075, 0},
    {29664, 26242, 1},
    {3, 29257, 3},
    {38289, 55540, 8626},
};

}  // namespace visuel
