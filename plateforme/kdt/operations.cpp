/*
 * Runs queued operations on a fixed set of worker threads and lets a group wait for those it
 * queued. An operation passes from Ajoute through the deque to the first free worker in Boucle; a
 * group wraps it so that its end lowers the group's count.
 */
#include "kdt/operations.h"

namespace kdt {

FileOperations::FileOperations(unsigned nbFils) {
  // hardware_concurrency may return 0, hence the floor of 2.
  if (nbFils == 0) nbFils = std::max(2u, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < nbFils; ++i) fils_.emplace_back([this] { Boucle(); });
}

FileOperations::~FileOperations() {
  {
    std::lock_guard<std::mutex> verrou(mutex_);
    // Set under the mutex, so a worker about to sleep cannot miss it.
    arret_ = true;
  }
  cv_.notify_all();
  for (auto& f : fils_) f.join();
}

void FileOperations::Ajoute(std::function<void()> operation) {
  {
    std::lock_guard<std::mutex> verrou(mutex_);
    attente_.push_back(std::move(operation));
  }
  cv_.notify_one();
}

void FileOperations::Boucle() {
  for (;;) {
    std::function<void()> operation;
    {
      std::unique_lock<std::mutex> verrou(mutex_);
      cv_.wait(verrou, [this] { return arret_ || !attente_.empty(); });
      // Reached empty only on shutdown: operations still queued run before the destructor's joins
      // return.
      if (attente_.empty()) return;
      operation = std::move(attente_.front());
      attente_.pop_front();
    }
    operation();
  }
}

FileOperations& FileOperations::GlobaleDeDefaut() {
  static FileOperations file;
  return file;
}

GroupeOperations::GroupeOperations() : etat_(std::make_shared<Etat>()) {}

GroupeOperations::~GroupeOperations() { AttendreLaFinDesOperations(); }

void GroupeOperations::AjouteOperationBloc(std::function<void()> operation, FileOperations& file) {
  {
    std::lock_guard<std::mutex> verrou(etat_->mutex);
    // Counted before queueing, or a quick worker could lower the count first.
    ++etat_->enCours;
  }
  // The shared state is held by the wrapper too, so it outlives the group until the last unlock.
  file.Ajoute([etat = etat_, operation = std::move(operation)] {
    try {
      operation();
    } catch (...) {
    }
    std::lock_guard<std::mutex> verrou(etat->mutex);
    if (--etat->enCours == 0) etat->cv.notify_all();
  });
}

void GroupeOperations::AttendreLaFinDesOperations() {
  std::unique_lock<std::mutex> verrou(etat_->mutex);
  etat_->cv.wait(verrou, [this] { return etat_->enCours == 0; });
}

std::size_t GroupeOperations::NbEnCours() const {
  std::lock_guard<std::mutex> verrou(etat_->mutex);
  return etat_->enCours;
}

}  // namespace kdt
