// Every test program writes its temporary files in a folder of its own under
// the build folder (TMPDIR, which the standard temporary-folder look-up and
// the programs the tests launch both read), removed when the program ends:
// nothing is left in the machine's shared temporary folder.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {
class DossierTemporaire {
 public:
  DossierTemporaire()
      : dossier_(std::filesystem::path(VERBULE_TEMPORAIRE_TESTS) / std::to_string(::getpid())) {
    std::error_code ec;
    std::filesystem::create_directories(dossier_, ec);
    if (!ec) ::setenv("TMPDIR", dossier_.c_str(), 1);
  }
  ~DossierTemporaire() {
    std::error_code ec;
    std::filesystem::remove_all(dossier_, ec);
  }
  DossierTemporaire(const DossierTemporaire&) = delete;
  DossierTemporaire& operator=(const DossierTemporaire&) = delete;

 private:
  std::filesystem::path dossier_;
};
const DossierTemporaire dossier_temporaire;
}  // namespace
