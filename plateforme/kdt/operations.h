// Run-once operations, lazy variables, mutexes and background operations of
// the core library.
//
// OperationUnique runs its callable once per object; concurrent callers wait
// for the first; a callable that throws leaves it not done, so a later call
// tries again. VariableParesseuse<T> creates its value on first use the same
// way. FileOperations is a queue served by worker threads; GroupeOperations
// records the operations it put on queues and can wait for all of them.
// All of these are safe to use from any thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kdt {

class OperationUnique {
 public:
  OperationUnique() = default;
  OperationUnique(const OperationUnique&) = delete;
  OperationUnique& operator=(const OperationUnique&) = delete;

  template <typename F>
  void operator()(F&& f) {
    if (faite_.load(std::memory_order_acquire)) return;
    std::lock_guard<std::recursive_mutex> verrou(mutex_);
    if (faite_.load(std::memory_order_relaxed)) return;
    f();
    faite_.store(true, std::memory_order_release);
  }
  bool EstFaite() const { return faite_.load(std::memory_order_acquire); }
  // The next call runs the callable again.
  void Reinitialise() {
    std::lock_guard<std::recursive_mutex> verrou(mutex_);
    faite_.store(false, std::memory_order_release);
  }

 private:
  std::recursive_mutex mutex_;
  std::atomic<bool> faite_{false};
};

template <typename T>
class VariableParesseuse {
 public:
  explicit VariableParesseuse(std::function<T()> fabrique, std::function<void(T&)> liberation = {})
      : fabrique_(std::move(fabrique)), liberation_(std::move(liberation)) {}
  VariableParesseuse(const VariableParesseuse&) = delete;
  VariableParesseuse& operator=(const VariableParesseuse&) = delete;
  ~VariableParesseuse() { Reinitialise(); }

  // The value, created by the factory on the first call.
  T& Donne() {
    if (prete_.load(std::memory_order_acquire)) return *valeur_;
    std::lock_guard<std::mutex> verrou(mutex_);
    if (!valeur_) valeur_.emplace(fabrique_());
    prete_.store(true, std::memory_order_release);
    return *valeur_;
  }
  bool EstCreee() const { return prete_.load(std::memory_order_acquire); }
  // Releases the value; the next Donne() creates it again. Must not run
  // while other threads use the value.
  void Reinitialise() {
    std::lock_guard<std::mutex> verrou(mutex_);
    if (valeur_ && liberation_) liberation_(*valeur_);
    valeur_.reset();
    prete_.store(false, std::memory_order_release);
  }

 private:
  std::function<T()> fabrique_;
  std::function<void(T&)> liberation_;
  std::mutex mutex_;
  std::atomic<bool> prete_{false};
  std::optional<T> valeur_;
};

class DMutex {
 public:
  void Verrouille() { mutex_.lock(); }
  void Deverrouille() { mutex_.unlock(); }
  std::mutex& Natif() { return mutex_; }

 private:
  std::mutex mutex_;
};

class StVerrouilleDMutex {
 public:
  explicit StVerrouilleDMutex(DMutex& m) : m_(m) { m_.Verrouille(); }
  ~StVerrouilleDMutex() { m_.Deverrouille(); }
  StVerrouilleDMutex(const StVerrouilleDMutex&) = delete;
  StVerrouilleDMutex& operator=(const StVerrouilleDMutex&) = delete;

 private:
  DMutex& m_;
};

class FileOperations {
 public:
  explicit FileOperations(unsigned nbFils = 0);
  ~FileOperations();
  FileOperations(const FileOperations&) = delete;
  FileOperations& operator=(const FileOperations&) = delete;

  void Ajoute(std::function<void()> operation);
  unsigned NbFils() const { return static_cast<unsigned>(fils_.size()); }
  // The process's default queue, created on first use.
  static FileOperations& GlobaleDeDefaut();

 private:
  void Boucle();
  std::mutex mutex_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> attente_;
  bool arret_ = false;
  std::vector<std::thread> fils_;
};

class GroupeOperations {
 public:
  GroupeOperations();
  ~GroupeOperations();  // waits for the group's operations
  GroupeOperations(const GroupeOperations&) = delete;
  GroupeOperations& operator=(const GroupeOperations&) = delete;

  // Puts `operation` on `file`; an exception it throws is swallowed.
  void AjouteOperationBloc(std::function<void()> operation, FileOperations& file);
  void AttendreLaFinDesOperations();
  std::size_t NbEnCours() const;

 private:
  struct Etat {
    mutable std::mutex mutex;
    std::condition_variable cv;
    std::size_t enCours = 0;
  };
  std::shared_ptr<Etat> etat_;
};

}  // namespace kdt
