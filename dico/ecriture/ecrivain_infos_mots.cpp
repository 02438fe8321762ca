/*
 * Collects usage alerts by mark class and information by word, then writes them as one block: the
 * size of the text area, the start of each class section, the sections, and the word index.
 * AjouteAlerte returns an offset within its class section, so a reader has to add the start of
 * that section to reach the alert.
 */
#include "dico/ecriture/ecrivain_infos_mots.h"

#include <limits>
#include <string>

#include "dico/huffman/codes_huffman.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"

namespace rdico {

namespace {
[[noreturn]] void Refuse(const std::string& raison) {
  throw kdt::exceptions::Exception("Informations des mots", raison);
}
}  // namespace

std::uint32_t EcrivainInfosMots::AjouteAlerte(std::size_t classe, const AlerteCooc& alerte) {
  if (classe >= sections_.size()) Refuse("classe de marque " + std::to_string(classe) + " hors de 0 à 405");
  const bool avecSuggestion = !alerte.Suggestion.EstNulle(), avecRelation = alerte.Relation != 0;
  if (avecRelation && !avecSuggestion) Refuse("code de relation sans mot suggéré");
  kdt::TamponEcriture& s = sections_[classe];
  // A filler byte opens each section in use, so no alert is ever given offset 0.
  if (s.Taille() == 0) s.EcrisOctet(0);
  const std::size_t offset = s.Taille();
  if (offset > std::numeric_limits<std::int32_t>::max()) Refuse("zone des textes trop grande");
  // Only kSeule is taken from the caller; the other two bits are worked out from the fields, so
  // they match what is written below.
  s.EcrisOctet(static_cast<std::uint8_t>((alerte.Drapeaux & AlerteCooc::kSeule) |
                                         (avecSuggestion ? AlerteCooc::kAvecSuggestion : 0) |
                                         (avecRelation ? AlerteCooc::kAvecRelation : 0)));
  const kdt::CodeHuffmanUniChaine& code = *CodeHuffmanUniChaineChaineInfoInit::Partagee();
  code.EncodeTouteLaChaineAvecLongueur(alerte.Note.EstNulle() ? kdt::ChaineN("") : alerte.Note, s);
  if (avecSuggestion) code.EncodeTouteLaChaineAvecLongueur(alerte.Suggestion, s);
  if (avecRelation) {
    kdt::SerialiseurVarElias::Ecris(s, alerte.Relation);
    kdt::SerialiseurVarElias::Ecris(s, alerte.NoMot);
  }
  return static_cast<std::uint32_t>(offset);
}

void EcrivainInfosMots::AjouteMot(std::uint32_t noMot, const InfoDicoMots& infos) {
  // Numbers must rise strictly: 12 after 12 is refused. The separate flag lets the first number be
  // 0.
  if (avecMot_ && noMot <= dernierMot_)
    Refuse("mot " + std::to_string(noMot) + " après " + std::to_string(dernierMot_));
  avecMot_ = true;
  dernierMot_ = noMot;
  kdt::TamponEcriture d;
  for (auto v : infos.Valeurs) d.EcrisU32(static_cast<std::uint32_t>(v));
  kdt::SerialiseurVarElias::Ecris(d, infos.Paires.size());
  for (auto [a, b] : infos.Paires) {
    kdt::SerialiseurVarElias::Ecris(d, a);
    kdt::SerialiseurVarElias::Ecris(d, b);
  }
  mots_.Ajoute(noMot, d);
}

void EcrivainInfosMots::Ecris(kdt::TamponEcriture& sortie) const {
  std::uint64_t taille = 0;
  for (const auto& s : sections_) taille += s.Taille();
  if (taille > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
    Refuse("zone des textes trop grande");
  sortie.EcrisU32(static_cast<std::uint32_t>(taille));
  std::uint64_t debut = 0;
  for (const auto& s : sections_) {
    // Starts are running totals, and an empty section gets 0: sizes 10, 0 and 7 give 0, 0 and 10.
    sortie.EcrisU32(static_cast<std::uint32_t>(s.Taille() ? debut : 0));
    debut += s.Taille();
  }
  for (const auto& s : sections_) sortie.Ajoute(s);
  mots_.Termine(sortie);
}

void EcrivainInfosMots::Ecris(const kdt::UniChemin& chemin) const {
  kdt::TamponEcriture t;
  Ecris(t);
  kdt::Fichier::EcrisToutAvecSomme(chemin, t.Octets().data(), t.Taille());
}

}  // namespace rdico
