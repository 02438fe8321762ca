#include "verbule/sigles_lettres.h"

namespace chaineling {

bool ChaineDeDeuxLettresAvecOuSansPoints(const kdt::ChaineN& texte) {
  int lettres = 0;
  bool point = false;  // a dot may only follow a letter
  for (char16_t c : texte.U16()) {
    if (kdt::UniCaractere::EstLettre(c)) {
      if (++lettres > 2) return false;
      point = true;
    } else if (c == u'.' && point) {
      point = false;
    } else {
      return false;
    }
  }
  return lettres == 2;
}

}  // namespace chaineling
