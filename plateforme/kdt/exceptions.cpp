#include "kdt/exceptions.h"

namespace kdt::exceptions {

Exception::Exception(ChaineN titre, ChaineN message)
    : titre_(std::move(titre)), message_(std::move(message)), utf8_(MessageComplet().PreteUTF8()) {}

ChaineN Exception::MessageComplet() const {
  if (titre_.EstVide()) return message_.EstNulle() ? ChaineN("") : message_;
  if (message_.EstVide()) return titre_;
  return titre_ + ChaineN(" : ") + message_;
}

void LanceIndexHorsBorne(std::size_t index, std::size_t taille) {
  throw IndexHorsBorne("index " + std::to_string(index) + " out of range (size " + std::to_string(taille) + ")");
}

}  // namespace kdt::exceptions
