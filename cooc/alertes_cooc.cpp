/*
 * Decodes the packed alert lists of a co-occurrence dictionary and evaluates each entry against
 * the current parse. An evaluation builds an iterator on the stack, which refills one reused
 * record until the list ends. Each record must first be accepted by the parser, then have its
 * related nodes found and checked, before the alert is signalled. What concerns the parser is
 * asked through the function pointers of DonneServicesCooc, and each pointer is tested before its
 * call, so evaluation also runs with services left uninstalled.
 */
#include "cooc/alertes_cooc.h"

#include <iterator>

#include "kdt/exceptions.h"

namespace {

// The alert types of kinds 0, 2 and 3, by index 1-63.
constexpr std::uint16_t kTypesAlertes[63] = {
    105,  106,  107,  108,  111,  112,  113,  114,  115,  116,  117,  118,  120,  121,  132,  133,
    134,  135,  136,  137,  138,  139,  140,  141,  142,  143,  144,  145,  146,  147,  148,  149,
    150,  151,  152,  153,  154,  159,  160,  161,  162,  163,  164,  165,  166,  3166, 3167, 3168,
    3169, 3170, 3171, 3172, 3174, 3175, 3176, 3177, 3695, 3840, 4050, 4162, 4242, 4289, 4328};
// The alert types of kind 1, by index 1-5.
constexpr std::uint16_t kTypesAlertesGenre1[5] = {2389, 2390, 2391, 2392, 3633};

std::int32_t LisI32(const std::uint8_t* p) { return static_cast<std::int32_t>(LisU32Cooc(p)); }

SArbre* NoeudDuLien(Maman* maman) {
  const ServicesCooc& s = DonneServicesCooc();
  return s.noeudDuLien ? s.noeudDuLien(maman) : nullptr;
}

// Without the service the answer is false, and since both EvalueAlerte methods ask this first, no
// alert is then raised at all. The third argument singles out kind 2.
bool AccepteAlerte(ContexteAnalyse* contexte, const typAlerte& alerte, Maman* maman) {
  const ServicesCooc& s = DonneServicesCooc();
  return s.accepteAlerte && s.accepteAlerte(contexte, alerte.typeAlerte, alerte.genreAlerte == 2, maman);
}

// Without the service no node counts as weak, so alerts on the word alone are not held back.
bool EstNoeudFaible(Maman* maman) {
  const ServicesCooc& s = DonneServicesCooc();
  return s.estNoeudFaible && s.estNoeudFaible(maman);
}

// A null result, also given when the service is absent, makes both callers abandon the alert.
SArbre* TrouveNoeudLie(SArbre* noeud, ContexteAnalyse* contexte, int genre, Maman* maman, int* genreTrouve,
                       int occurrence, int mode) {
  const ServicesCooc& s = DonneServicesCooc();
  return s.trouveNoeudLie ? s.trouveNoeudLie(noeud, contexte, genre, maman, genreTrouve, occurrence, mode) : nullptr;
}

}  // namespace

// Indexes count from 1, and 0 is returned both for index 0 and for one past the table, which
// LisTete takes as the end of the list. Index 5 gives 111 for kind 0 but 3633 for kind 1, where
// index 6 already gives 0.
std::uint16_t DonneTypeAlerteCooc(std::uint8_t genreAlerte, std::uint16_t index) {
  if (genreAlerte == 1) return index >= 1 && index <= std::size(kTypesAlertesGenre1) ? kTypesAlertesGenre1[index - 1] : 0;
  return index >= 1 && index <= std::size(kTypesAlertes) ? kTypesAlertes[index - 1] : 0;
}

void typAlerte::Signale(ContexteAnalyse* contexte, Maman* maman, Mot* mot, SArbre* cible) const {
  const ServicesCooc& s = DonneServicesCooc();
  if (s.signaleAlerte) s.signaleAlerte(contexte, *this, maman, mot, cible);
}

// ---- Iterators ----------------------------------------------------------------------------

IterAlertes::IterAlertes(const LstAlertes& liste) : genreListe_(liste.genreListe) {
  // Offset 0 means no list, so a list can never start on the first byte of the area. The cursor
  // then stays null and the first Suivant returns false.
  if (!liste.table || liste.sousListe == 0) return;
  const std::span<const std::uint8_t> zone = liste.table->DonneRegion(TableCooc::kSousCodes);
  if (liste.sousListe >= zone.size()) return;
  position_ = zone.data() + liste.sousListe;
  // The bound is the end of the whole area, since a list does not record its length; only its
  // closing head tells where it stops.
  fin_ = zone.data() + zone.size();
}

bool IterAlertes::Reste(std::size_t n) {
  // The remaining distance is compared, rather than an advanced pointer, so no pointer beyond the
  // area is ever formed. Clearing the cursor makes the end permanent, as Suivant tests it first.
  if (position_ && static_cast<std::size_t>(fin_ - position_) >= n) return true;
  position_ = nullptr;
  return false;
}

bool IterAlertes::LisTete(typAlerte* alerte, std::uint16_t* type, bool* etendue) {
  if (!Reste(2)) {
    alerte->genreAlerte = 0;
    return false;
  }
  // The cursor stays on the head, so the offsets used by the callers count from it. Head 0xC005
  // reads as bit 15 set, kind 2 and index 5, hence an extended entry of type 111.
  const std::uint16_t tete = LisU16Cooc(position_);
  alerte->genreAlerte = static_cast<std::uint8_t>((tete >> 13) & 3);
  *type = DonneTypeAlerteCooc(alerte->genreAlerte, tete & 0x1FFF);
  *etendue = (tete & 0x8000) != 0;
  if (*type == 0) {
    position_ = nullptr;
    alerte->genreAlerte = 0;
    return false;
  }
  return true;
}

bool IterAlertesRegime::Suivant(typAlerte* alerte) {
  if (!alerte || !position_) return false;
  std::uint16_t type = 0;
  bool etendue = false;
  if (!LisTete(alerte, &type, &etendue)) return false;
  // The whole entry is checked before its fields are read: 2 + 2 + 4 + 4 bytes when extended, 2 +
  // 4 otherwise.
  if (!Reste(etendue ? 12 : 6)) {
    alerte->genreAlerte = 0;
    return false;
  }
  alerte->typeAlerte = type;
  if (etendue) {
    // The relation kind is stored plus one: a stored 7 gives kind 6, and a stored 0 wraps to
    // 0xFFFF, the same "word alone" value that a short entry receives.
    alerte->code = static_cast<std::uint16_t>(LisU16Cooc(position_ + 2) - 1);
    alerte->sousListe = LisU32Cooc(position_ + 4);
    alerte->positionReference = position_ + 8;
    position_ += 12;
  } else {
    alerte->code = 0xFFFF;
    alerte->sousListe = 0;
    alerte->positionReference = position_ + 2;
    position_ += 6;
  }
  alerte->referenceMessage = LisI32(alerte->positionReference);
  return true;
}

bool IterAlertesCooc::Suivant(typAlerte* alerte) {
  // A record in another mode is refused before anything is read, so both the cursor and the record
  // stay as they were.
  if (!alerte || !position_ || alerte->mode != 3) return false;
  std::uint16_t type = 0;
  bool etendue = false;
  if (!LisTete(alerte, &type, &etendue)) return false;
  if (!Reste(etendue ? 10 : 6)) {
    alerte->genreAlerte = 0;
    return false;
  }
  alerte->typeAlerte = type;
  alerte->code = 0;
  // The record is reused from entry to entry, so a short entry must reset the sub-list or it would
  // keep that of the previous one.
  alerte->sousListe = etendue ? LisU32Cooc(position_ + 2) : 0;
  alerte->positionReference = position_ + (etendue ? 6 : 2);
  alerte->referenceMessage = LisI32(alerte->positionReference);
  position_ += etendue ? 10 : 6;
  return true;
}

// ---- Evaluation ---------------------------------------------------------------------------

void typAlerteRegime::EvalueAlerte(const TableCooc* table, ContexteAnalyse* contexte, Maman* maman, Mot* mot) const {
  if (!AccepteAlerte(contexte, *this, maman)) return;
  if (code == 0xFFFF) {
    if (!EstNoeudFaible(maman)) Signale(contexte, maman, mot, nullptr);
    return;
  }
  SArbre* noeud = NoeudDuLien(maman);
  // Starts as the kind asked for; the lookup receives its address and may replace it, and the
  // check below uses the resulting value.
  int genreTrouve = code;
  SArbre* lie = TrouveNoeudLie(noeud, contexte, code, maman, &genreTrouve, 1, 3);
  if (!lie) return;
  ResultatCooc resultat;
  // Without a sub-list nothing writes to the result, so the test below then sees the weight that
  // ResultatCooc starts with.
  if (sousListe && !VerifieDependantSelonListe(table, contexte, lie, noeud, genreTrouve, &resultat)) return;
  if (resultat.poids == 128) Signale(contexte, maman, mot, lie);
}

void typAlerteCooc::EvalueAlerte(const TableCooc* table, ContexteAnalyse* contexte, Maman* maman, Mot* mot,
                                 const EtatConditionCooc& etat) const {
  if (!AccepteAlerte(contexte, *this, maman)) return;
  ResultatCooc resultat;
  // A weak node stops only an alert on the word alone, whereas the coordination test below stops
  // both forms.
  if (!sousListe && EstNoeudFaible(maman)) return;
  const ServicesCooc& s = DonneServicesCooc();
  if (s.estCoordinationSujetsDoubles && s.estCoordinationSujetsDoubles(maman)) return;
  SArbre* lie = nullptr;
  if (sousListe) {
    SArbre* noeud = NoeudDuLien(maman);
    LstCondCooc liste;
    liste.table = table;
    liste.InitialiseDepuis(*this);
    IterCondCooc it(table, liste.sousListe, liste.genreListe);
    it.mode = mode;
    typCondCooc element;
    // The elements are joined by "and": one missing node or one failed check drops the alert. They
    // share a single result, whose weight is tested once after the loop, and the node signalled is
    // the one found for the last element.
    while (it.Suivant(&element)) {
      int genreTrouve = element.code;
      // The rank taken from the condition's state selects which occurrence of that relation is
      // looked up, where a government alert asks for the first.
      lie = TrouveNoeudLie(noeud, contexte, element.code, maman, &genreTrouve, etat.DonneRang(element.code),
                           static_cast<int>(element.mode));
      if (!lie) return;
      if (element.sousListe &&
          !element.VerifieDependantSelonListe(table, contexte, lie, noeud, genreTrouve, &resultat))
        return;
    }
    if (resultat.poids != 128) return;
  }
  Signale(contexte, maman, mot, lie);
}

// Entries are independent: an alert that is refused or not met does not keep the following ones
// from being evaluated.
void LstAlertesRegime::EvalueAlertes(ContexteAnalyse* contexte, Maman* maman, Mot* mot) const {
  IterAlertesRegime it(*this);
  typAlerteRegime alerte;
  while (it.Suivant(&alerte)) alerte.EvalueAlerte(table, contexte, maman, mot);
}

void LstAlertesCooc::EvalueAlertes(ContexteAnalyse* contexte, Maman* maman, Mot* mot,
                                   const EtatConditionCooc& etat) const {
  IterAlertesCooc it(*this);
  typAlerteCooc alerte;
  while (it.Suivant(&alerte)) alerte.EvalueAlerte(table, contexte, maman, mot, etat);
}

// ---- The dictionary's lists ---------------------------------------------------------------

void CoocDico::EvalueAlertesRegime(ContexteAnalyse* contexte, Maman* maman, Mot* mot) const {
  if (alertesRegime_ == 0) return;
  LstAlertesRegime(table_.get(), alertesRegime_).EvalueAlertes(contexte, maman, mot);
}

void CoocDico::EvalueAlertesCooc(ContexteAnalyse* contexte, std::size_t i, Maman* maman, Mot* mot,
                                 const EtatConditionCooc& etat) const {
  // The index is checked before the condition is read; a condition whose alert offset is 0 has no
  // list and is passed over.
  if (i >= conditions_.size()) kdt::exceptions::LanceIndexHorsBorne(i, conditions_.size());
  if (const std::uint32_t alertes = conditions_[i].alertes)
    LstAlertesCooc(table_.get(), alertes).EvalueAlertes(contexte, maman, mot, etat);
}
