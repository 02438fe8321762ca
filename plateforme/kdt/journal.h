// The journal of the core library.
//
// A DJournalisation is a named journal; Journalisation::AjouteEntree appends a
// line "<time> <name> [<level>] <text>". Where lines go is set by the
// environment variable VERBULE_JOURNAL: "stderr", a file path, or unset for
// $HOME/.verbule/journaux/<name>.log (stderr when that cannot be opened).
// The last 256 entries are also kept in memory for inspection.
// Thread-safe: any thread may write or read at any time.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace kdt {

enum class NiveauJournal : int { Trace = 0, Information = 1, Erreur = 2, Critique = 3 };

class DJournalisation {
 public:
  explicit DJournalisation(std::string nom);
  DJournalisation(const DJournalisation&) = delete;
  DJournalisation& operator=(const DJournalisation&) = delete;

  const std::string& Nom() const { return nom_; }
  void Ecris(int niveau, const std::string& texte);
  // Texts of the entries kept in memory, oldest first.
  std::vector<std::string> DonneDernieresEntrees() const;
  void OublieEntrees();

 private:
  std::string nom_;
  mutable std::mutex mutex_;
  std::vector<std::string> dernieres_;
};

namespace Journalisation {
void AjouteEntree(DJournalisation& journal, int niveau, const std::string& texte);
}

}  // namespace kdt
