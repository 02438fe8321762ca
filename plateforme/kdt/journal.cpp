/*
 * Builds the in-memory list and the output line of every journal entry under one mutex, so entries
 * from several threads come out whole and in the same order in both places. The destination is
 * worked out and opened again for each entry, so nothing stays open between two writes.
 */
#include "kdt/journal.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace kdt {

namespace {

std::FILE* OuvreDestination(const std::string& nom) {
  const char* env = std::getenv("VERBULE_JOURNAL");
  std::string chemin;
  if (env && *env) {
    // A null result stands for stderr; Ecris treats this choice and a failed fopen alike.
    if (std::string(env) == "stderr") return nullptr;
    chemin = env;
  } else {
    const char* home = std::getenv("HOME");
    if (!home || !*home) return nullptr;
    std::error_code e;
    std::filesystem::path dossier = std::filesystem::path(home) / ".verbule" / "journaux";
    // The error_code overload reports failure without throwing: if the folder cannot be made,
    // fopen fails next and the entry goes to stderr.
    std::filesystem::create_directories(dossier, e);
    chemin = (dossier / (nom + ".log")).string();
  }
  return std::fopen(chemin.c_str(), "a");
}

}  // namespace

DJournalisation::DJournalisation(std::string nom) : nom_(std::move(nom)) {}

void DJournalisation::Ecris(int niveau, const std::string& texte) {
  std::lock_guard<std::mutex> verrou(mutex_);
  std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  char horodatage[32];
  std::tm tm_local{};
  localtime_r(&t, &tm_local);
  std::strftime(horodatage, sizeof horodatage, "%Y-%m-%d %H:%M:%S", &tm_local);
  std::FILE* f = OuvreDestination(nom_);
  std::FILE* sortie = f ? f : stderr;
  std::fprintf(sortie, "%s %s [%d] %s\n", horodatage, nom_.c_str(), niveau, texte.c_str());
  // Only a file opened here is closed, never stderr.
  if (f) std::fclose(f);
  dernieres_.push_back(texte);
  // The 257th entry pushes out the oldest.
  if (dernieres_.size() > 256) dernieres_.erase(dernieres_.begin());
}

std::vector<std::string> DJournalisation::DonneDernieresEntrees() const {
  std::lock_guard<std::mutex> verrou(mutex_);
  return dernieres_;
}

void DJournalisation::OublieEntrees() {
  std::lock_guard<std::mutex> verrou(mutex_);
  dernieres_.clear();
}

namespace Journalisation {
void AjouteEntree(DJournalisation& journal, int niveau, const std::string& texte) { journal.Ecris(niveau, texte); }
}  // namespace Journalisation

}  // namespace kdt
