/*
 * Changes case at word starts, tests texts for separators and elision, maps alert numbers to their
 * texts, and looks up values in an imported entry. The case change and the middle-separator test
 * share one separator set, from which the latter leaves out the full stop. Each factory of an
 * import entry fills only its own container, so a lookup of the other kind finds nothing and gives
 * the empty text.
 */
#include "verbule/outils_dico_perso.h"

#include <string_view>

namespace {

kdt::ChaineN ChangeCasse(const kdt::ChaineN& t, bool majuscule) {
  std::u16string s = t.U16();
  bool debut = true;
  for (char16_t& c : s) {
    if (debut) c = majuscule ? kdt::UniCaractere::Majuscule(c) : kdt::UniCaractere::Minuscule(c);
    // The flag acts on the next character: capitalising «jean-luc d’arc» gives «Jean-Luc D’Arc».
    debut = chaineling::EstSeparateurDebutDeMot(c);
  }
  return kdt::ChaineN(std::move(s));
}

}  // namespace

namespace chaineling {

bool EstSeparateurDebutDeMot(char16_t c) {
  return c == u' ' || c == u'-' || c == u'\u2011' || c == u'.' || kdt::UniCaractere::EstApostrophe(c);
}

kdt::ChaineN MajusculiseDebutEtApresSep(const kdt::ChaineN& texte) { return ChangeCasse(texte, true); }
kdt::ChaineN MinusculiseDebutEtApresSep(const kdt::ChaineN& texte) { return ChangeCasse(texte, false); }

bool ContientUnSeparateurDeMotAuMilieu(const kdt::ChaineN& texte) {
  // The bounds leave out both ends: «a-b» gives true, «-ab» and texts under three characters
  // false.
  for (std::size_t i = 1; i + 1 < texte.Longueur(); ++i)
    if (EstSeparateurDebutDeMot(texte[i]) && texte[i] != u'.') return true;
  return false;
}

}  // namespace chaineling

namespace rdico {

bool ElisionInterditeParDefaut(const kdt::ChaineN& texte) {
  if (texte.EstVide()) return true;
  const char16_t c = kdt::UniCaractere::Minuscule(texte[0]);
  // Lower case is enough here because c was lowered above. «Yeux» gives false, «table» true.
  static constexpr std::u16string_view kDebutsElidables = u"aàâäeéèêëiîïoôöuùûüyÿhœæ";
  return kDebutsElidables.find(c) == std::u16string_view::npos;
}

ChaineLocalisable DonneAlerteChaineLing(int alerte) {
  const char* texte = "Le mot est vide.";
  switch (alerte) {
    case 16:
      texte = "Les formes de genre et de nombre ne forment aucun ensemble cohérent.";
      break;
    case 17:
      texte = "Le verbe n’a pas de modèle de conjugaison ou ne se termine pas comme son modèle.";
      break;
    case 18:
      texte = "Un préfixe s’écrit sans trait d’union final.";
      break;
    default:
      break;
  }
  return ChaineLocalisable{texte, "", ""};  // the framework's own texts, shown as they are
}

ImportIntermediaireDicoPerso ImportIntermediaireDicoPerso::DepuisXML(
    std::vector<std::pair<kdt::ChaineN, kdt::ChaineN>> valeurs) {
  ImportIntermediaireDicoPerso i;
  i.estXML_ = true;
  i.valeurs_ = std::move(valeurs);
  return i;
}

ImportIntermediaireDicoPerso ImportIntermediaireDicoPerso::DepuisColonnes(std::vector<kdt::ChaineN> colonnes) {
  ImportIntermediaireDicoPerso i;
  i.colonnes_ = std::move(colonnes);
  return i;
}

kdt::ChaineN ImportIntermediaireDicoPerso::FlexionXML(const kdt::ChaineN& balise) const {
  for (const auto& [b, v] : valeurs_)
    if (b == balise) return v;
  return kdt::ChaineN(u"");
}

kdt::ChaineN ImportIntermediaireDicoPerso::FlexionTabulee(int colonne) const {
  // Columns count from 0: of three, 2 is the last, while 3 and -1 give the empty text.
  if (colonne < 0 || static_cast<std::size_t>(colonne) >= colonnes_.size()) return kdt::ChaineN(u"");
  return colonnes_[static_cast<std::size_t>(colonne)];
}

}  // namespace rdico
