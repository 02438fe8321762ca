// Transfer of information between readings, and the detections they share.
#include <algorithm>

#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "mots/relais_analex.h"
#include "constantes/table_mots_fixes.h"

namespace {
// Gender sits in bits 5 and 6 of the morphological flags, number in bits 7 and 8. The value 3
// means both: flags 0x60 give gender 3 and number 0.
std::uint8_t Genre(std::uint32_t d) { return (d >> 5) & 3; }
std::uint8_t Nombre(std::uint32_t d) { return (d >> 7) & 3; }
}  // namespace

// This reading is the source and r the target. The flags of r are overwritten as a whole, then the
// parts it must keep are put back from a copy taken beforehand.
void Mot::TransfereInfoEntreMots(Mot* r, bool sansMorpho) {
  if (!r) return;
  r->motTransfert_ = this;
  r->MetsDebut(debut_);
  r->MetsFin(fin_);
  r->noeudLie_ = noeudLie_;
  r->noeudLieBis_ = noeudLieBis_;
  // This copy must be taken before drapeauxMorpho_ is assigned below, since the later restorations
  // read r's former bits from it.
  const std::uint32_t f = r->drapeauxMorpho_;
  bool garderGenre = false, garderNombre = false;
  // In this branch both «garder» flags stay false, so r takes the source's gender and number,
  // except that a category 113 target still gets its own gender back.
  if (r->EstCategorie151Ou204A208() || sansMorpho) {
    if (categorie_ == 208) r->MetsCategorie(208);
  } else {
    // An agreeing target that may vary takes the source's value where its own
    // is undecided (both genders, both numbers); it keeps a decided one.
    const bool accordable = r->EstAccordable();
    // An agreeing target that varies in gender and holds 3 takes the source's gender; one that
    // holds 1 keeps it. A target that cannot vary keeps its value even when that is 3.
    garderGenre = !(accordable && r->VarieEnGenre() && Genre(f) == 3);
    garderNombre = !(accordable && r->VarieEnNombre() && Nombre(f) == 3);
  }
  const bool pronom113 = r->EstCategorie(113);
  r->drapeauxMorpho_ = drapeauxMorpho_;
  r->drapeaux_ = drapeaux_;
  r->drapeauxEtat_ = drapeauxEtat_;
  r->fonction_ = fonction_;
  r->drapeauxAccord_ = drapeauxAccord_;
  if (garderGenre || pronom113) {
    MetsChamp(r->drapeauxMorpho_, 5, 3, Genre(f));
    r->MetsGenreSauve(Genre(f));
  }
  if (garderNombre) {
    MetsChamp(r->drapeauxMorpho_, 7, 3, Nombre(f));
    r->MetsNombreSauve(Nombre(f));
  }
  // Category 113 also keeps its own bits 20 to 25, which the wholesale copy has just replaced.
  if (pronom113) MetsChamp(r->drapeauxMorpho_, 20, 0x3F, (f >> 20) & 0x3F);
  // «faire» after «ferrer»: the tense and mode follow the source's.
  if (r->EstMotFixe(MotFixeFaireV) && EstMotFixe(MotFixeFerrer) && (DonneModes() & 1)) {
    const std::uint8_t t = DonneTemps();
    // Exactly 1 or 8 becomes tense 4. Another value with bit 2 set becomes tense 1 in mode 4; a
    // value such as 4 leaves what was copied.
    if (t == 1 || t == 8)
      r->MetsTemps(4);
    else if (t & 2) {
      r->MetsModes(4);
      r->MetsTemps(1);
    }
  }
  // Bits 28 and 29 belong to the target in every case, so they are restored without condition.
  MetsChamp(r->drapeauxMorpho_, 28, 3, (f >> 28) & 3);
  auto finitParApostrophe = [](const kdt::ChaineN& t) {
    return !t.EstVide() && kdt::UniCaractere::EstApostrophe(t[t.Longueur() - 1]);
  };
  // An elided source such as «l'» touches the next word; a target without an apostrophe needs a
  // space there, unless trait 1228 exempts it.
  if (finitParApostrophe(forme_) && !finitParApostrophe(r->forme_) && !r->ATrait(1228)) {
    r->MetsDrapeauMorpho2(false);
    r->MetsEspaceApres(1, 0);
  }
  r->MetsPourcentage(pourcentage_);
  r->MetsDrapeau25(true);
  std::uint8_t d = DonneEtatCasse();
  // On a one-character text, state 6 gives way to 2 when a neighbour on either side is in state 2.
  if (d == 6 && texte_.Longueur() == 1) {
    auto casse2 = [](Mot* m) { return m->DonneEtatCasse() == 2; };
    if (TrouveMotAGauche(casse2, false, true) || TrouveMotADroite(casse2, false, true)) d = 2;
  }
  // When the source merely shows its lexeme's own case, the target shows its own lexeme's case
  // too. Only a case that departs from the lexeme is carried over as it stands.
  if (d == DonneEtatCasseLexie()) d = r->DonneEtatCasseLexie();
  r->MetsEtatCasse(d);
  if (ATraitLexical43()) r->MetsTraitLexical43(true);
  if (ATraitLexical7()) {
    const ActionDetection ajouteNe = DonneServicesDetections().actionAjouteNe;
    // The predicate answers false throughout, which turns the search into a walk over the whole of
    // list 1. Each matching detection is cloned and pointed at r, so the source keeps its own.
    ContientDetectionSelon({1}, [this, r, ajouteNe](OccurrenceDetection& c) {
      if (!ajouteNe || c.action != ajouteNe) return false;
      auto copie = c.Clone();
      copie->RemplaceMot(this, r);
      r->ConserveDetection(1, std::move(copie));
      return false;
    });
  }
  if (categorie_ == 188 && r->categorie_ == 188) r->MetsIndicateurLexie(DonneIndicateurLexie());
}

// The caller must go on with the returned reading: it is this one when the replacement is refused
// or m is null, otherwise m with the information transferred.
Mot* Mot::RemplaceParMot(Mot* m, bool controleRefuse) {
  if (controleRefuse || !m) return this;
  TransfereInfoEntreMots(m, false);
  return m;
}

// A failed copy gives null here, whereas RemplaceParMot falls back on this reading, so the caller
// has to test the result.
Mot* Mot::RemplaceParMotFixe(NoMotFixe n, typCateg c) {
  Mot* m = CopieMotFixe(n, analex_);
  if (!m) return nullptr;
  if (analex_) analex_->GardeTemporaire(m);
  // The category must be set before the transfer, which tests the target's category to decide what
  // gender and number it keeps.
  m->MetsCategorie(c);
  TransfereInfoEntreMots(m, false);
  // It stands for what was typed: the shown correction is its form against that text.
  m->MetsTexte(texte_);
  // A gender or number taken from this reading is shown: «leur» before a feminine → «sa», not «son».
  if (m->AGenre() && !m->EstCategorie151Ou204A208()) {
    const kdt::ChaineN f =
        m->DonneFormeFlechie(0, 0, 0, m->DonneGenre(), m->DonneNombre(), m->DonneOptionsGraphie());
    if (!f.EstVide()) m->MetsForme(f);
  }
  return m;
}

// The traits are tried in the listed order, and the first whose text yields a reading wins. A text
// that yields none does not end the search; if all fail, this reading is returned.
Mot* Mot::RemplaceParFormePleine() {
  if (!analex_) return this;
  for (typTrait trait : {337, 338, 339, 345, 346, 3184}) {
    const kdt::ChaineN texte = DonneTexteTraitComplet(trait, 7, false, false);
    if (texte.EstVide()) continue;
    Mot* m = analex_->CreeMotSelonCritere(texte, 6, ReferenceMot{{}, 0, DonneCategorie()}, 9, false,
                                          false);
    if (!m) continue;
    analex_->GardeTemporaire(m);
    return RemplaceParMot(m);
  }
  return this;
}

// Unlike in RemplaceParFormePleine, the new reading is neither given to GardeTemporaire nor filled
// from this one. The caller receives it bare, or null.
Mot* Mot::CreeMotSelonTrait(typTrait code) const {
  if (!analex_) return nullptr;
  const kdt::ChaineN texte = DonneTexteTraitComplet(code, 7, false, false);
  if (texte.EstVide()) return nullptr;
  return analex_->CreeMotSelonCritere(texte, 7, ReferenceMot{{}, 0, 0}, 9, false, false);
}

// The lists are visited in the order given, numbers other than 0 and 1 are skipped, and the first
// true answer stops the walk. The predicate may modify a detection but should leave the list being
// walked unchanged.
bool Mot::ContientDetectionSelon(std::vector<int> listes, const std::function<bool(OccurrenceDetection&)>& predicat) {
  for (int l : listes) {
    if (l < 0 || l > 1) continue;
    for (auto& d : detections_[l])
      if (predicat(*d)) return true;
  }
  return false;
}

void Mot::PartageDetectionsAvec(Mot* r) {
  if (!r) return;
  const FabriqueTypeDeDetection soudure = DonneServicesDetections().soudureDisjoindre;
  for (auto& d : detections_[0]) {
    const bool estSoudure = soudure && d->typeDeDetection == soudure;
    if (!(d->etat & EtatFusionnable) && !estSoudure) continue;
    for (auto& e : r->detections_[0]) {
      if (e->typeDeDetection != d->typeDeDetection) continue;
      // This reading's detection is refused and its partner in r takes over up to this one's last
      // word. The extension comes before ExecuteActions so that the actions run on the longer
      // range.
      d->etat |= EtatRefuse;
      e->dernierMot = d->dernierMot;
      if (estSoudure && e->premierMot) e->premierMot->MetsEspaceApres(1, 0);
      e->ExecuteActions(nullptr);
      // One partner is enough: without this, a second detection of the same type in r would be
      // extended and executed as well.
      break;
    }
  }
}

void Mot::AjouteDetectionsDe(const Mot* r) {
  // Copying from itself would append to the list while iterating over it.
  if (!r || r == this) return;
  for (const auto& d : r->detections_[1]) detections_[1].push_back(d->Clone());
}
