/*
 * The constructor decodes the whole file into an ordered map, so the mapping and the view can go
 * when it returns. Queries then search that map alone, and Ecris produces the same layout from a
 * map given by the caller.
 */
#include "dico/donnees_annexes/donnees_trigrammes.h"

#include "constantes/emplacement_fichiers_fr.h"
#include "dico/huffman/codes_huffman.h"
#include "kdt/fichiers.h"
#include "verbule/noms_fichiers.h"

DonneesTrigrammeProximitayFR::DonneesTrigrammeProximitayFR()
    : DonneesTrigrammeProximitayFR(
          kdt::RoutinesGenerales::DonneCheminPourTypRep(EmplacementFichiersFR::Commun()->RepDicos(), KNomTrigramme)) {}

DonneesTrigrammeProximitayFR::DonneesTrigrammeProximitayFR(const kdt::UniChemin& chemin) {
  kdt::FichierMMap fichier(chemin, kdt::FichierMMap::Controle::Somme);
  kdt::TamponMemoire vue(fichier);
  const std::uint64_t n = kdt::SerialiseurVarElias::Lis64(vue);
  if (n % 2) vue.Endommage("nombre impair de chaînes (" + std::to_string(n) + ")");
  // A coded string takes at least one byte.
  if (n > vue.Restant()) vue.Endommage(std::to_string(n) + " chaînes au-delà de la fin");
  const kdt::CodeHuffmanUniChaine* code = nullptr;
  for (std::uint64_t i = 0; i < n; i += 2) {
    // The code is fetched on the first pass, so an empty table does without it.
    if (!code) code = CodeHuffmanUniChaineTrigramme::Partagee();
    // The key needs its own statement: an assignment evaluates its right side first, so a single
    // expression would decode the value before the key.
    kdt::ChaineN clef = code->Decode(vue);
    suites_[clef.U16()] = code->Decode(vue).U16();
  }
}

const std::u16string& DonneesTrigrammeProximitayFR::Suites(const std::u16string& paire) const {
  static const std::u16string vide;
  auto it = suites_.find(paire);
  return it == suites_.end() ? vide : it->second;
}

bool DonneesTrigrammeProximitayFR::EstTrigrammePossible(const char16_t* texte, std::int32_t p, char16_t c) const {
  if (p <= 2) return true;
  // For p = 3 the pair is texte[1] and texte[2]. The copy is put in small letters, leaving the
  // caller's text as it was.
  kdt::ChaineN paire(texte + p - 2, 2);
  paire.Minusculise();
  return Suites(paire.U16()).find(c) != std::u16string::npos;
}

void DonneesTrigrammeProximitayFR::Ecris(const std::map<std::u16string, std::u16string>& suites,
                                         kdt::TamponEcriture& sortie) {
  const kdt::CodeHuffmanUniChaine* code = CodeHuffmanUniChaineTrigramme::Partagee();
  // The count is of strings, not pairs: three pairs are announced as 6.
  kdt::SerialiseurVarElias::Ecris(sortie, 2 * suites.size());
  for (const auto& [paire, lettres] : suites) {
    code->EncodeTouteLaChaineAvecLongueur(paire, sortie);
    code->EncodeTouteLaChaineAvecLongueur(lettres, sortie);
  }
}
