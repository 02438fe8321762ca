/*
 * Builds the main dictionary's view of a French personal word: from a text or an inflected form it
 * works out the inflection numbers and the spellings they hold in, then writes them into an
 * InfoFormeDicoFrancais. The factory methods at the end lead to two builders, one that searches
 * the word's forms for the text and one that takes the inflection as given; both finish in
 * RemplisChampsInfoFormeDico, which expects the inflection list to be filled separately. Other
 * functions here label a search result, map an inflection number back to its text, and regenerate
 * a word's forms after a change of category.
 */
#include "dico/perso/formes_dico_perso_fr.h"

#include "dico/formes/info_mot_modifiable.h"

#include "dico/donnees_annexes/flexions_variantes_francais.h"
#include "dico/perso/declarations_dico_perso_fr.h"
#include "dico/recherche/recuperation_forme_fr.h"

namespace {

using rdico::InfoFormeCanoniqueDicoPerso;
using rdico::InfoFormeCanoniqueDicoPersoFR;

// Null for a word of another language or another concrete class, so callers test the result before
// using it.
const InfoFormeCanoniqueDicoPersoFR* EnFR(const InfoFormeCanoniqueDicoPerso& f) {
  return f.Langue() == kLangueFrancais ? dynamic_cast<const InfoFormeCanoniqueDicoPersoFR*>(&f) : nullptr;
}

kdt::ChaineN PremiereMinuscule(const kdt::ChaineN& t) {
  if (t.EstVide()) return t;
  std::u16string s = t.U16();
  s[0] = kdt::UniCaractere::Minuscule(s[0]);
  return kdt::ChaineN(std::move(s));
}

kdt::ChaineN ToutEnMinuscules(const kdt::ChaineN& t) {
  std::u16string s = t.U16();
  for (char16_t& c : s) c = kdt::UniCaractere::Minuscule(c);
  return kdt::ChaineN(std::move(s));
}

// Regions combine as bits: 1 traditional spelling, 2 rectified, 3 both. The entry goes in through
// a one-entry list whose other slots stay zero.
void Ajoute(rdico::ListeFlexions& liste, std::uint8_t no, std::uint8_t region) {
  rdico::ListeFlexions un{};
  un[0] = {no, region, 0, 0};
  rdico::AjouteUniqueEtTrieListeNosFlexions(liste, un);
}

void Vide(rdico::ListeFlexions& liste) { liste.fill(rdico::typFlexionRegion{}); }

}  // namespace

namespace rdico {

kdt::ChaineN InfoFormeDicoPersoFR::DonneLibelleCategorieForme(const ContextePerso* contexte,
                                                              std::uint32_t style) const {
  std::uint32_t c = Categ();
  bool drapeau = Info() != 0;
  // For a Latin phrase, Info holds 1 (adjective) or 2 (adverb), and the label is taken from that
  // category instead. The flag must be cleared because both values are nonzero and would otherwise
  // read as the company-name-or-brand mark that Info carries for other words.
  if (c == kCategPersoLocutionLatine) {
    c = (Info() & 1) ? kCategPersoAdjectif : kCategPersoAdverbe;
    drapeau = false;
  }
  const auto categ = StructuresDicosPersoFR().InfoCategPourNo(Langue(), c);
  return categ ? categ->DonneLibelle(contexte, style, drapeau, InfoMorpho()) : kdt::ChaineN();
}

// The work happens on destruction, so the object has to live across the whole edit of the word.
// Forms are regenerated, for both genders and both numbers, only if the word started or stopped
// inflecting in between; otherwise the existing forms, including hand-edited ones, stay untouched.
VerifieChangementMorphoFR::~VerifieChangementMorphoFR() {
  if (FormeCanonique && EstFlechiEnGenreNombre(*FormeCanonique) != EtaitFlechiEnGenreNombre)
    FormeCanonique->GenereFormesFlechies(3, 3, false, 3, 3);
}

}  // namespace rdico

namespace rdico {

std::shared_ptr<InfoFormeDicoPerso> InfoFormeCanoniqueDicoPersoFR::CreeInfoFormeDicoPersoPourForme(
    std::uint8_t etat) const {
  const std::uint8_t info = Categ() == kCategPersoLocutionLatine ? (ATrait(kTraitLocutionAdjectif) ? 1 : 2)
                                                                 : (EstRaisonSocialeOuMarque() ? 1 : 0);
  return std::make_shared<InfoFormeDicoPersoFR>(Identificateur(), Forme(), AMorphoModifiee() ? std::uint8_t(3) : etat,
                                                info, DonneMasqueGenreNombre(), static_cast<std::uint16_t>(Categ()));
}

std::shared_ptr<VerifieChangementMorpho> InfoFormeCanoniqueDicoPersoFR::CreeVerifieChangementMorpho() {
  return std::make_shared<VerifieChangementMorphoFR>(*this);
}

}  // namespace rdico

// A text that matches no form leaves the list empty and both flags false. The flags accumulate
// over the matches: one traditional-only form and one rectified-only form with the same text set
// both.
void NosFlexionsPourChaine(const InfoFormeCanoniqueDicoPerso& f, const kdt::ChaineN& t, rdico::ListeFlexions& liste,
                           bool& rectifiee, bool& traditionnelle, bool minuscules) {
  Vide(liste);
  rectifiee = traditionnelle = false;
  // An invariable word gets number 0 without its text being compared; region 3 keeps this entry
  // distinct from a blank slot.
  if (!EstFlechiEnGenreNombre(f) && !f.EstVerbe()) {
    rectifiee = traditionnelle = true;
    Ajoute(liste, 0, 3);
    return;
  }
  // The forms are lowered at the start and after each separator, so the text needs the same
  // treatment: with a separator inside, lowering only its first letter would leave the later
  // capitals and nothing would match.
  const kdt::ChaineN comparee = f.EstDicoPerso() && minuscules && chaineling::ContientUnSeparateurDeMotAuMilieu(t)
                                    ? ToutEnMinuscules(t)
                                    : PremiereMinuscule(t);
  for (const auto& x : f.FormesFlechies()) {
    const bool egal = minuscules ? chaineling::MinusculiseDebutEtApresSep(x.Forme()) == comparee : x.Forme() == t;
    if (!egal) continue;
    // Neither bit means valid in both spellings, the same as both bits. Type 0x43, a feminine
    // singular with only bit 6, gives region 1 and sets only the traditional flag; a plain 3 gives
    // region 3 and sets both.
    const bool trad = x.Type() & 0x40, rect = x.Type() & 0x80;
    std::uint8_t region = 3;
    if (trad && !rect) {
      region = 1;
      traditionnelle = true;
    } else if (rect && !trad) {
      region = 2;
      rectifiee = true;
    } else {
      traditionnelle = rectifiee = true;
    }
    // No early exit after a match: one text can serve several inflections, as "gros" does for
    // masculine singular and plural.
    Ajoute(liste, static_cast<std::uint8_t>(NoFlexionPourType(x.Type())), region);
  }
}

// Number 0 is entered first, so the list is never empty even when no form matches, and the
// spelling bits of the forms are ignored.
void NosFlexionsGenreNombrePourChaine(const InfoFormeCanoniqueDicoPerso& f, const kdt::ChaineN& t,
                                      rdico::ListeFlexions& liste, bool& rectifiee, bool& traditionnelle,
                                      bool minuscules) {
  Vide(liste);
  Ajoute(liste, 0, 3);
  rectifiee = traditionnelle = true;
  const kdt::ChaineN comparee = PremiereMinuscule(t);
  for (const auto& x : f.FormesFlechies()) {
    const bool egal = minuscules ? chaineling::MinusculiseDebutEtApresSep(x.Forme()) == comparee : x.Forme() == t;
    if (egal) Ajoute(liste, static_cast<std::uint8_t>(NoFlexionGenreNombrePourType(x)), 3);
  }
}

void RemplisChampsInfoFormeDico(rdico::InfoFormeDicoFrancais& d, const InfoFormeCanoniqueDicoPerso& f,
                                const kdt::ChaineN& t, bool rectifiee, bool traditionnelle) {
  std::size_t prefixe = 0, suffixe = 0;
  d.Forme = f.FormeAvecAffixes(t, prefixe, suffixe);
  d.FormeCanonique = f.Forme();
  rdico::InfoMotDicoFrancais& mot = rdico::InfoMotModifiable(d);
  mot.LongueurPrefixe = static_cast<std::uint32_t>(prefixe);
  mot.LongueurSuffixe = static_cast<std::uint32_t>(suffixe);
  d.NoMot = d.NoMotRepresentant = f.Identificateur();
  mot.NoCateg = DonneNoCategFrancais(f);
  mot.IdentDico = kdt::ChaineN("DicoUsager");
  // Clears as well as sets, so a bit left in d from earlier use does not survive.
  auto info = [&d](std::uint32_t masque, bool oui) { d.Info = oui ? d.Info | masque : d.Info & ~masque; };
  info(1, traditionnelle);
  info(2, rectifiee);
  // Compares the bare text, not d.Forme, which may carry affixes.
  info(4, f.Forme() == t);
  info(8192, true);
  mot.Info |= 4;
  if (!f.ATrait(2)) mot.Info |= 2;
  // The bits are restrictions: 1 feminine only, 2 masculine only, 4 plural only, 8 singular only.
  // A masculine noun without a plural gets 2 | 8 = 10. A word of both genders keeps 0, its number
  // included.
  std::uint8_t genreNombre = 0;
  if (const auto* fr = EnFR(f); fr && !fr->EstMasculinEtFeminin()) {
    genreNombre = fr->EstMasculinSeulement() ? 2 : fr->EstFemininSeulement() ? 1 : 0;
    if (fr->EstSingulierSeulement()) genreNombre |= 8;
    if (fr->EstPlurielSeulement()) genreNombre |= 4;
  }
  mot.GenreNombre = genreNombre;
}

void RemplisInfoFormeDicoPourFormePerso(rdico::InfoFormeDicoFrancais& d, const InfoFormeCanoniqueDicoPerso& f,
                                        const kdt::ChaineN& t) {
  bool rectifiee = false, traditionnelle = false;
  // Only adjectives of inhabitants are matched without regard to the initial capital, so
  // "Français" finds the form "français".
  if (f.Langue() == kLangueFrancais)
    NosFlexionsPourChaine(f, t, d.NosFlexions, rectifiee, traditionnelle,
                          f.Categ() == kCategPersoAdjectif && f.ATrait(kTraitAdjectifHabitants));
  RemplisChampsInfoFormeDico(d, f, t, rectifiee, traditionnelle);
}

std::shared_ptr<rdico::InfoFormeDicoFrancais> CreeInfoFormeDicoPourChaine(const InfoFormeCanoniqueDicoPerso& f,
                                                                          const kdt::ChaineN& t) {
  auto d = std::make_shared<rdico::InfoFormeDicoFrancais>();
  RemplisInfoFormeDicoPourFormePerso(*d, f, t);
  return d;
}

// Trusts the given inflection and does not check that t is its text. With a null x the number and
// region are 0 and neither spelling flag is set.
std::shared_ptr<rdico::InfoFormeDicoFrancais> CreeInfoFormeDicoPourFlexion(const InfoFormeCanoniqueDicoPerso& f,
                                                                           const kdt::ChaineN& t,
                                                                           const rdico::InfoFormeFlechieDicoPerso* x) {
  auto d = std::make_shared<rdico::InfoFormeDicoFrancais>();
  std::uint8_t no = 0;
  bool traditionnelle = false, rectifiee = false;
  if (x) {
    no = static_cast<std::uint8_t>(NoFlexionPourType(x->Type()));
    traditionnelle = x->Type() & 0x40;
    rectifiee = x->Type() & 0x80;
    if (!traditionnelle && !rectifiee) traditionnelle = rectifiee = true;
  }
  Vide(d->NosFlexions);
  d->NosFlexions[0] = {no, static_cast<std::uint8_t>((traditionnelle ? 1 : 0) + (rectifiee ? 2 : 0)), 0, 0};
  RemplisChampsInfoFormeDico(*d, f, t, rectifiee, traditionnelle);
  return d;
}

kdt::ChaineN FormePourNoFlexion(const InfoFormeCanoniqueDicoPerso& f, std::uint32_t n) {
  if (n == 0) return f.Forme();
  const auto* fr = EnFR(f);
  if (!fr || (!EstFlechiEnGenreNombre(f) && !f.EstVerbe())) return kdt::ChaineN(static_cast<const char16_t*>(nullptr));
  // Undoes the offset of 16: 19 becomes type 3, feminine singular. Numbers outside 17-74 are
  // passed on as type 0.
  return fr->FormePourTypeFlexion(static_cast<std::uint8_t>(n >= 17 && n <= 74 ? n - 16 : 0));
}

// Never returns null: another language gives an empty structure, a word without gender-number
// forms gives only Chaine, and an inflected one gives only Flexions, skipping forms whose type has
// no number.
std::shared_ptr<StructureFlexionsVariantesFrancais> CreeFlexionsVariantesPourFormePerso(
    const InfoFormeCanoniqueDicoPerso& f) {
  auto s = std::make_shared<StructureFlexionsVariantesFrancais>();
  if (f.Langue() != kLangueFrancais) return s;
  if (!EstFlechiEnGenreNombre(f)) {
    s->Chaine = f.Forme();
    return s;
  }
  for (const auto& x : f.FormesFlechies()) {
    const std::uint32_t no = NoFlexionPourType(x.Type());
    if (!no) continue;
    auto flexion = std::make_shared<StructureFlexionFrancais>();
    flexion->Chaine = x.Forme();
    flexion->CodeFlexion = static_cast<std::uint16_t>(no);
    s->Flexions.push_back(std::move(flexion));
  }
  return s;
}

namespace rdico {

std::shared_ptr<InfoFormeDicoPerso> CreationInfoFormeCanoniqueDicoPersoFR::CreeInfoFormeDicoPersoVide() const {
  return std::make_shared<InfoFormeDicoPersoFR>();
}

kdt::RecuperationForme CreationInfoFormeCanoniqueDicoPersoFR::DonneRecuperationFormeFR() const {
  return &RecuperationFormeFR;
}

std::shared_ptr<InfoFormeDico> CreationInfoFormeCanoniqueDicoPersoFR::CreeInfoFormeDicoPourFlexionPerso(
    const InfoFormeCanoniqueDicoPerso& forme, const kdt::ChaineN& texte,
    const InfoFormeFlechieDicoPerso* flechie) const {
  return CreeInfoFormeDicoPourFlexion(forme, texte, flechie);
}

std::shared_ptr<InfoFormeDico> CreationInfoFormeCanoniqueDicoPersoFR::CreeInfoFormeDicoPourChainePerso(
    const InfoFormeCanoniqueDicoPerso& forme, const kdt::ChaineN& texte) const {
  return CreeInfoFormeDicoPourChaine(forme, texte);
}

}  // namespace rdico
