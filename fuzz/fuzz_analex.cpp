// libFuzzer harness of the lexical analyser: the input, read as UTF-8, is
// tokenised and analysed segment by segment on the dictionary built with the
// tree (or the one of VERBULE_DONNEES), as `verbule analex` does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "analex/analex.h"
#include "analex/relais_analyseur_simple.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "mots/mot.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"

namespace {

ContextePerso& Contexte() {
  static ContextePerso* contexte = [] {
    auto* c = new ContextePerso();
    const char* env = std::getenv("VERBULE_DONNEES");
    const std::string donnees = env && *env ? env : VERBULE_DONNEES_CONSTRUITES;
    c->InstalleRechercheDico(1, rdico::RechercheDicoGrimoireFrancais::Ouvre(*c, kdt::UniChemin(donnees + "/Dicos")));
    return c;
  }();
  return *contexte;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  if (taille > 4096) return 0;  // long inputs only slow the search down
  ContextePerso& contexte = Contexte();
  auto phrase =
      PhraseImpl::Jetonise(kdt::ChaineN::DepuisUTF8(std::string_view(reinterpret_cast<const char*>(donnees), taille)));
  RelaisAnalyseurSimple relais;
  Analex analex(&contexte);
  analex.Reinitialise();
  analex.MetsAnalyseur(&relais);
  for (Segment& segment : DecoupeEnSegments(*phrase)) {
    analex.Analyse(nullptr, &segment);
    for (int p = segment.DonneDebut(); p < segment.DonneFin(); ++p)
      for (Mot* m : analex.LecturesParDebut(p))
        if (m->DonneDebut() > m->DonneFin() || m->DonneFin() > phrase->NbJetons()) __builtin_trap();
    relais.Vide();
    analex.Recommence();
  }
  return 0;
}
