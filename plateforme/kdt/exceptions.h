// Exceptions of the core library.
//
// An Exception carries a localised title and message; MessageComplet() joins
// them. what() gives the same text in UTF-8. Exceptions are immutable values.
#pragma once

#include <stdexcept>
#include <string>

#include "kdt/chaine.h"

namespace kdt::exceptions {

class Exception : public std::exception {
 public:
  Exception(ChaineN titre, ChaineN message);
  const ChaineN& Titre() const { return titre_; }
  const ChaineN& Message() const { return message_; }
  // "titre : message", or the one that is not empty.
  ChaineN MessageComplet() const;
  const char* what() const noexcept override { return utf8_.c_str(); }

 private:
  ChaineN titre_;
  ChaineN message_;
  std::string utf8_;
};

// Raised by containers for an index outside their bounds.
class IndexHorsBorne : public std::out_of_range {
 public:
  explicit IndexHorsBorne(const std::string& texte) : std::out_of_range(texte) {}
};

[[noreturn]] void LanceIndexHorsBorne(std::size_t index, std::size_t taille);

}  // namespace kdt::exceptions
