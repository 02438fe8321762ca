/*
 * Answers analogy and locution queries straight from the mapped index, and writes an index in the
 * same layout. The constructor turns the header's relative offsets into file positions, which the
 * queries then use without changing any member. Word numbers and texts both lead to lists in one
 * data area, decoded by LisListe. Locutions go through the automaton, whose entry rank also
 * selects their information record. The writer must therefore keep spellings and information in
 * step.
 */
#include "dico/recherche/index_locutions.h"

#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/interface_analex.h"
#include "verbule/recherche_dico.h"

namespace indexdefloc {

using kdt::SerialiseurVarElias::Lis32;
using kdt::SerialiseurVarElias::Lis64;

IndexDefinitionsLocutions::IndexDefinitionsLocutions(std::shared_ptr<const kdt::FichierMMap> fichier,
                                                     std::uint64_t debut)
    : fichier_(std::move(fichier)) {
  kdt::TamponMemoire vue(*fichier_);
  vue.MetsPosition(debut);
  parametre_ = vue.LisOctet();
  const std::uint64_t a = Lis32(vue), x = Lis32(vue);
  // The reserved value is read only to move the cursor to the point from which the offsets count.
  Lis32(vue);
  const std::uint64_t p = vue.Position();
  const std::uint64_t n = Lis32(vue);
  largeurClef_ = vue.LisOctet();
  largeurValeur_ = vue.LisOctet();
  // The zero tests come before the division they protect. The count is bounded by the bytes left:
  // widths 4 and 4 with 80 bytes left allow 10 records.
  if (largeurClef_ == 0 || largeurClef_ > 4 || largeurValeur_ == 0 || largeurValeur_ > 8 ||
      n > vue.Restant() / (largeurClef_ + largeurValeur_))
    vue.Endommage("index des locutions : table des mots");
  nbRecords_ = static_cast<std::uint32_t>(n);
  positionRecords_ = vue.Position();
  tableTextes_.Init(*fichier_, p + a);
  positionTextes_ = positionRecords_ + n * (largeurClef_ + largeurValeur_);
  automate_ = kdt::AutomateAcycliqueMin(*fichier_, p + a + x);
  index_ = kdt::DonneesIndexeesParNo(*fichier_, p + a + x + automate_.DonneTailleTotal());
}

// Appends to the list, so callers clear it first. With a null list the entries are still decoded,
// then dropped.
void IndexDefinitionsLocutions::LisListe(kdt::TamponMemoire& vue, ListeAnalogies* liste) const {
  const std::uint64_t n = Lis64(vue);
  if (n > vue.Restant() / 3) vue.Endommage("index des locutions : liste d'analogies");
  for (std::uint64_t i = 0; i < n; ++i) {
    AnalogieMot a;
    a.Lis(vue);
    a.Premier = 1;
    if (liste) liste->push_back(a);
  }
}

bool IndexDefinitionsLocutions::AnalogiesPourNoMot(std::uint32_t cle, int, ListeAnalogies* liste, std::uint32_t* v1,
                                                   std::uint32_t* v2) const {
  if (v1) *v1 = 0;
  if (v2) *v2 = 0;
  if (liste) liste->clear();
  kdt::TamponMemoire vue(*fichier_);
  const std::uint64_t largeur = largeurClef_ + largeurValeur_;
  std::uint32_t bas = 0, haut = nbRecords_;
  // Binary search on the half-open range [bas, haut), which needs ascending keys. With 5 records
  // the first probe is record 2, at byte 16 of the table for widths 4 and 4.
  while (bas < haut) {
    const std::uint32_t milieu = bas + (haut - bas) / 2;
    vue.MetsPosition(positionRecords_ + milieu * largeur);
    const std::uint64_t k = vue.LisEntier(largeurClef_);
    if (k == cle) {
      // Reading the key left the cursor on the value, which is read before the cursor jumps to the
      // data area.
      vue.MetsPosition(positionTextes_ + vue.LisEntier(largeurValeur_));
      const std::uint32_t a = Lis32(vue), b = Lis32(vue);
      if (v1) *v1 = a;
      if (v2) *v2 = b;
      if (liste) LisListe(vue, liste);
      return true;
    }
    if (k < cle)
      bas = milieu + 1;
    else
      haut = milieu;
  }
  return false;
}

bool IndexDefinitionsLocutions::AnalogiesPourMotResultat(const InterfaceAnalex_MotResultat& mot, int valeur,
                                                         ListeAnalogies* liste, std::uint32_t* v1,
                                                         std::uint32_t* v2) const {
  if (v1) *v1 = 0;
  if (v2) *v2 = 0;
  // The sign is tested before the cast to unsigned. A refusal here zeroes v1 and v2 but leaves the
  // list as it was.
  if (!(mot.IdentDico() == rdico::kIdentDicoPlumeralFR) || mot.NoMotRepresentant() <= 0) return false;
  return AnalogiesPourNoMot(static_cast<std::uint32_t>(mot.NoMotRepresentant()), valeur, liste, v1, v2);
}

bool IndexDefinitionsLocutions::AnalogiesPourTexte(const kdt::ChaineN& texte, ListeAnalogies* liste) const {
  std::uint64_t place = 0;
  if (!tableTextes_.PlacePourChaine(NormaliseChainePourRechercheMotInconnu(texte), place)) return false;
  kdt::TamponMemoire vue(*fichier_);
  // Same data area as the word records, but the place leads directly to a list, with no V1 and V2
  // before it. On a miss the list is not cleared.
  vue.MetsPosition(positionTextes_ + place);
  if (liste) liste->clear();
  LisListe(vue, liste);
  return true;
}

kdt::ChaineN IndexDefinitionsLocutions::FormeLocutionPourNo(std::uint32_t no) const {
  // The lower bound is tested first, otherwise the unsigned subtraction would wrap. Number 197925
  // gives entry 5.
  if (no < kPremierNoLocution || no - kPremierNoLocution >= automate_.NbFormes()) return kdt::ChaineN();
  return automate_.FormePourNo(no - kPremierNoLocution);
}

std::uint32_t IndexDefinitionsLocutions::NoLocutionPourForme(const kdt::ChaineN& forme) const {
  const std::int64_t r = automate_.NoPourForme(forme.U16());
  // 0 can stand for "none" because locution numbers start far above it.
  return r < 0 ? 0 : kPremierNoLocution + static_cast<std::uint32_t>(r);
}

// Goes from number to spelling and back to a rank, then reads that rank's record. `sortie` may be
// null, to test existence only, and is written only on success.
bool IndexDefinitionsLocutions::InfoLocutionPourNo(std::uint32_t no, InfoLocutionAnalogie* sortie) const {
  const kdt::ChaineN forme = FormeLocutionPourNo(no);
  if (forme.EstNulle()) return false;
  const std::int64_t rang = automate_.NoPourForme(forme.U16());
  kdt::TamponMemoire vue;
  if (rang < 0 || index_.PositionnePourNo(static_cast<std::uint32_t>(rang), vue) == 0) return false;
  InfoLocutionAnalogie info;
  info.Lis(vue);
  if (sortie) *sortie = info;
  return true;
}

bool InfoLocutionEstOKPourContexte(const ContextePerso* contexte, const InfoLocutionAnalogie& info, int genre) {
  // With flags 3, kind 1 is refused even in region 3, while another kind is accepted there.
  // Without settings, a locution flagged with bit 1 is refused.
  if (genre == 1 && (info.Drapeaux & 1)) return false;
  if (!(info.Drapeaux & 2)) return true;
  const auto* r = ReglagesFRDe(contexte);
  return r && r->Entier(reglages_fr::pos::kAuteurRegion) == 3;
}

void EcrivainIndexLocutions::AjouteLocution(const std::u16string& forme, const InfoLocutionAnalogie& info) {
  // Both containers grow together: the position in infos_ becomes the record number, so it must
  // equal the spelling's rank in the automaton.
  automate_.Ajoute(forme);
  infos_.push_back(info);
}

void EcrivainIndexLocutions::Termine(kdt::TamponEcriture& sortie) {
  // What follows the header, whose offsets are relative to its end.
  kdt::TamponEcriture corps;
  // Word records: none.
  kdt::SerialiseurVarElias::Ecris(corps, 0);
  // The widths must be non-zero even with no records, or the constructor rejects the index.
  corps.EcrisOctet(4);
  corps.EcrisOctet(4);
  const std::uint64_t a = corps.Taille();
  kdt::EcrivainTableChaines().Termine(corps);
  const std::uint64_t x = corps.Taille();
  // The by-number index must follow with nothing between, since the reader finds it from the
  // automaton's total size.
  automate_.Termine(corps);
  kdt::EcrivainDonneesIndexeesParNo index(static_cast<std::uint32_t>(infos_.size()));
  for (std::uint32_t i = 0; i < infos_.size(); ++i) {
    kdt::TamponEcriture t;
    infos_[i].Ecris(t);
    index.Ajoute(i, 1, t);
  }
  index.Termine(corps);
  sortie.EcrisOctet(0);
  kdt::SerialiseurVarElias::Ecris(sortie, a);
  // Stored as a length, not a position: with a = 3 and x = 23 it writes 20, and the reader adds
  // both to reach the automaton at 23.
  kdt::SerialiseurVarElias::Ecris(sortie, x - a);
  kdt::SerialiseurVarElias::Ecris(sortie, 0);
  sortie.Ajoute(corps);
}

}  // namespace indexdefloc
