/*
 * Classifies the ending typed after an ordinal's digits by scanning a fixed table for the ending
 * without its blanks.
 */
#include "constantes/suffixes_ordinaux.h"

#include "kdt/chaine_variantes.h"

const std::array<SuffixeOrdinal, 32> SuffixesOrdinaux = {{
    {u"e", 1},    {u"es", 1},    {u"è", 0},    {u"ès", 0},    {u"ième", 0}, {u"ièmes", 0}, {u"ieme", 0}, {u"iemes", 0},
    {u"ìeme", 0}, {u"ìemes", 0}, {u"eme", 0},  {u"emes", 0},  {u"ème", 2},  {u"èmes", 2},  {u"éme", 0},  {u"émes", 0},
    {u"em", 0},   {u"ems", 0},   {u"ém", 0},   {u"éms", 0},   {u"èm", 0},   {u"èms", 0},   {u"re", 1},   {u"res", 1},
    {u"er", 1},   {u"ers", 1},   {u"erre", 0}, {u"erres", 0}, {u"érre", 0}, {u"érres", 0}, {u"èrre", 0}, {u"èrres", 0},
}};

void AnalyseSuffixeOrdinal(const kdt::ChaineN& suffixe, std::int32_t& code, std::int32_t& nombre, bool& attache) {
  attache = !kdt::UniCaractere::EstBlanc(suffixe[0]);
  // Read from the ending as typed, so "es" gives 2 but "es" followed by a blank gives 1. The empty
  // test protects the index Longueur() - 1.
  nombre = !suffixe.EstVide() && suffixe[suffixe.Longueur() - 1] == u's' ? 2 : 1;
  const kdt::ChaineN nettoye = kdt::NettoieBlancs(suffixe);
  for (const SuffixeOrdinal& s : SuffixesOrdinaux)
    if (nettoye.U16() == s.texte) {
      // With a blank before "ème", the cleaned text finds the row of class 2 but differs from the
      // typed one, so code becomes 0, and attache, false until here, becomes true.
      code = nettoye == suffixe ? s.code : 0;
      attache = true;
      return;
    }
  if (nettoye.U16() == u"me" || nettoye.U16() == u"mes") code = 0;
}
