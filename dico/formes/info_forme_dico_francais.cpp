/*
 * Turns the bytes of a dictionary entry into form and word records, then answers attribute lookups
 * on them. The entry readers store only codes and offsets; a value is decoded from the mapped file
 * when a lookup asks for it, provided the word's dictionary is the main French one and its record
 * has a reader. A lookup on a form tries the form's own list, then the word's common list, then
 * the list of the form's variant. Copies of a form share one word record, so lookups decode its
 * values on copies, and the two modifying functions detach a shared record before writing.
 */
#include "dico/formes/info_forme_dico_francais.h"

#include "dico/formes/info_mot_modifiable.h"
#include "kdt/stockages_gardes.h"
#include "kdt/textes_gardes.h"

namespace rdico {

using kdt::SerialiseurVarElias::Lis16;
using kdt::SerialiseurVarElias::Lis32;
using kdt::SerialiseurVarElias::Lis64;

namespace {
// A count of items each taking at least `minimum` bytes must fit in what is left.
std::size_t Compte(kdt::TamponMemoire& flux, std::size_t minimum, const char* quoi) {
  std::uint64_t n = Lis64(flux);
  // Dividing what is left avoids the overflow that multiplying a huge count could cause, and the
  // test comes before the callers resize their lists. With 10 bytes left and a minimum of 4, a
  // count of 2 passes and 3 is refused.
  if (n > flux.Restant() / minimum) flux.Endommage(std::string(quoi) + " : " + std::to_string(n) + " éléments");
  return static_cast<std::size_t>(n);
}

// The deferred reading applied to an entry found by a lookup. A `copie` is
// the caller's own, dropped after: its value is moved out.
bool Repond(EntreeAttribut& lue, bool francais, const std::shared_ptr<const LecteurValeursDifferees>& lecteur,
            ValeurTrait* sortie, bool copie) {
  // A null `sortie` asks only whether the attribute exists, so nothing is read from the file.
  if (!sortie) return true;
  // With `copie` false, `lue` is the stored entry itself: the value read stays in it and its
  // offset becomes 0, so later lookups skip the file.
  if (francais && lue.Decalage != 0 && lecteur) lecteur->LisValeurDifferee(lue);
  if (copie)
    *sortie = std::move(lue.Valeur);
  else
    *sortie = lue.Valeur;
  return true;
}
}  // namespace

void LecteurValeursDifferees::LisValeurDifferee(EntreeAttribut& entree) const {
  // Each call has its own stream over the mapping, so no read position is shared between callers.
  kdt::TamponMemoire flux(*fichier_);
  flux.MetsPosition(debutValeurs_ + entree.Decalage);
  LisValeurTrait(flux, entree.Valeur);
  // Cleared only after the value is read: if the reading throws, the entry is still marked as
  // deferred.
  entree.Decalage = 0;
}

void LecteurValeursDifferees::LisDeuxValeursDifferees(DescripteurSemantique& d) const {
  kdt::TamponMemoire flux(*fichier_);
  flux.MetsPosition(debutValeurs_ + d.Decalage);
  // One offset serves both values, which lie one after the other, so they must be read in this
  // order.
  LisValeurTrait(flux, d.Valeur1);
  LisValeurTrait(flux, d.Valeur2);
  d.Decalage = 0;
}

// ---------------------------------------------------------------- records

InfoFormeDicoFrancais::InfoFormeDicoFrancais(const InfoFormeDicoFrancais& a)
    : InfoFormeDico(a),
      std::enable_shared_from_this<InfoFormeDicoFrancais>(),
      InfoMot(a.InfoMot),
      ChaineSupplementaire(a.ChaineSupplementaire),
      NoMot(a.NoMot),
      NoMotRepresentant(a.NoMotRepresentant),
      NoSupplementaire(a.NoSupplementaire),
      Info(a.Info),
      NoAnnexe(a.NoAnnexe),
      ValeurSignee(a.ValeurSignee),
      NosFlexions(a.NosFlexions),
      NoVariante(a.NoVariante),
      IndicateurA(a.IndicateurA),
      Cout(a.Cout),
      Debut(a.Debut),
      Fin(a.Fin),
      DebutAjuste(a.DebutAjuste),
      IndicateurB(a.IndicateurB),
      IndicateurC(a.IndicateurC),
      OctetEntree(a.OctetEntree),
      Marque(a.Marque),
      CodesAjoutes(a.CodesAjoutes ? std::make_unique<std::vector<std::uint16_t>>(*a.CodesAjoutes) : nullptr),
      IdentiteEntree(a.IdentiteEntree),
      Attributs(a.Attributs),
      Descripteurs(a.Descripteurs),
      ValeursRecherche(a.ValeursRecherche) {
  kdt::CopieTexte(Forme, a.Forme);
  kdt::CopieTexte(FormeCanonique, a.FormeCanonique);
}

InfoFormeDicoFrancais::~InfoFormeDicoFrancais() {
  kdt::GardeTexte(Forme);
  kdt::GardeTexte(FormeCanonique);
}

// In a block of the thread's reserve: copies are made and dropped for every
// reading of every sentence.
std::shared_ptr<InfoFormeDicoFrancais> InfoFormeDicoFrancais::Clone() const {
  return std::allocate_shared<InfoFormeDicoFrancais>(kdt::AllocateurGarde<InfoFormeDicoFrancais>(), *this);
}

// The size test also ends the count when the array holds no 255 marker.
std::size_t InfoFormeDicoFrancais::NbFlexions() const {
  std::size_t n = 0;
  while (n < NosFlexions.size() && NosFlexions[n].NoFlexion != 255) ++n;
  return n;
}

bool InfoFormeDicoFrancais::TrouveAttribut(std::uint16_t code, ValeurTrait* sortie) {
  // The first entry with the code wins, and an entry of the form hides one of its word. `InfoMot`
  // must not be null here.
  for (auto& e : Attributs)
    if (e.Code == code) return Repond(e, InfoMot->IdentDico == kIdentDicoPlumeralFR, InfoMot->Lecteur, sortie, false);
  return InfoMot->TrouveAttributPourVariante(code, NoVariante, sortie);
}

bool InfoMotDicoFrancais::TrouveAttribut(std::uint16_t code, ValeurTrait* sortie) {
  // The value is read on a copy: the record may be shared (info_mot_modifiable.h).
  for (const auto& e : Attributs)
    if (e.Code == code) {
      if (!sortie) return true;
      // Nothing is deferred, so the value is copied straight out without duplicating the entry.
      if (e.Decalage == 0) {
        sortie->Vide();
        *sortie = e.Valeur;
        return true;
      }
      EntreeAttribut copie = e;
      return Repond(copie, IdentDico == kIdentDicoPlumeralFR, Lecteur, sortie, true);
    }
  return false;
}

// The record is duplicated only when another holder exists. References taken earlier to the shared
// record still designate the old one, so use the one returned here.
InfoMotDicoFrancais& InfoMotModifiable(InfoFormeDicoFrancais& forme) {
  if (!forme.InfoMot)
    forme.InfoMot = std::make_shared<InfoMotDicoFrancais>();
  else if (forme.InfoMot.use_count() > 1)
    forme.InfoMot = std::make_shared<InfoMotDicoFrancais>(*forme.InfoMot);
  return *forme.InfoMot;
}

void MetsInfoMot(InfoFormeDicoFrancais& forme, std::uint32_t info) {
  // Comparing first spares a copy of a shared record when the value would not change.
  if (!forme.InfoMot || forme.InfoMot->Info != info) InfoMotModifiable(forme).Info = info;
}

bool InfoMotDicoFrancais::TrouveAttributPourVariante(std::uint16_t code, std::uint8_t variante,
                                                     ValeurTrait* sortie) const {
  // The value is read on a copy: the record keeps its offset.
  auto cherche = [&](const ListeAttributs& liste) -> int {
    for (const auto& e : liste)
      if (e.Code == code) {
        EntreeAttribut copie = e;
        Repond(copie, IdentDico == kIdentDicoPlumeralFR, Lecteur, sortie, true);
        return 1;
      }
    return 0;
  };
  if (cherche(Attributs)) return true;
  // A variant number beyond the lists read simply finds nothing.
  if (variante < AttributsParVariante.size() && cherche(AttributsParVariante[variante])) return true;
  return false;
}

// ---------------------------------------------------------------- entry readers

void LisListeAttributs(kdt::TamponMemoire& flux, ListeAttributs& liste) {
  liste.clear();
  liste.resize(Compte(flux, 2, "liste d'attributs"));
  for (auto& e : liste) {
    std::uint16_t w = flux.LisU16();
    e.Code = w & 0x7FFF;
    // The top bit means no value follows: 0x8010 gives code 0x10 and offset 0 in two bytes, while
    // 0x0010 is followed by its offset.
    e.Decalage = (w & 0x8000) ? 0 : Lis32(flux);
  }
}

void LisListesAttributsParVariante(kdt::TamponMemoire& flux, std::vector<ListeAttributs>& listes) {
  listes.clear();
  // Even an empty list takes one byte, its count. The position of a list is its variant number.
  listes.resize(Compte(flux, 1, "listes d'attributs par variante"));
  for (auto& l : listes) LisListeAttributs(flux, l);
}

void LisListeDescripteurs(kdt::TamponMemoire& flux, ListeDescripteurs& liste) {
  liste.clear();
  liste.resize(Compte(flux, 4, "liste de descripteurs"));
  for (auto& d : liste) {
    // Two flags share this word with the 14-bit class code. For 0xC005, `Code2` is 5, both
    // optional fields are absent and keep their default 0, and the descriptor takes the minimum
    // four bytes.
    std::uint16_t a = flux.LisU16();
    if (!(a & 0x4000)) d.Code1 = flux.LisU16();
    d.Octet = flux.LisOctet();
    d.Poids = flux.LisOctet();
    if (!(a & 0x8000)) d.Decalage = Lis32(flux);
    d.Code2 = a & 0x3FFF;
  }
}

void LisFormeEntree(std::uint64_t base, kdt::TamponMemoire& flux, InfoFormeDicoFrancais& f) {
  f.NoMot = Lis32(flux);
  f.NoMotRepresentant = Lis32(flux);
  if (f.NoMotRepresentant == 0) f.NoMotRepresentant = f.NoMot;
  f.NoSupplementaire = Lis32(flux);
  f.NoVariante = flux.LisOctet();
  f.OctetEntree = flux.LisOctet();
  std::size_t n = 0;
  for (;;) {
    typFlexionRegion r{};
    std::uint8_t c = flux.LisOctet();
    if (c == 255) {
      r.NoFlexion = 255;
    } else {
      r.Regions = 3;
      // The low six bits give the inflection, shifted by 16 unless zero: 0x43 reads a region byte,
      // then yields 3 + 16 = 19. A region byte comes before a group byte.
      if (c & 0x40) r.Regions = flux.LisOctet();
      if (c & 0x80) r.Groupe = flux.LisOctet();
      r.NoFlexion = (c & 0x3F) ? static_cast<std::uint8_t>((c & 0x3F) + 16) : 0;
    }
    // The tenth place always holds the end marker: records beyond nine are dropped.
    if (n < f.NosFlexions.size() - 1 || r.NoFlexion == 255) f.NosFlexions[std::min(n, f.NosFlexions.size() - 1)] = r;
    // Records that are not kept are still read up to the marker, since the next field starts right
    // after it.
    if (c == 255) break;
    if (++n > 255) flux.Endommage("liste de flexions sans fin");
  }
  f.Info = Lis32(flux);
  // Without this flag no spelling is in the stream, and `Forme` is left as it was.
  if (f.Info & 0x20) f.Forme = kdt::SerialiseChaine::Lis(flux);
  LisListeDescripteurs(flux, f.Descripteurs);
  std::uint64_t o = Lis64(flux);
  std::size_t retour = flux.Position();
  // The attribute list lies out of line; the position saved above brings the stream back to the
  // end of the form part.
  flux.MetsPosition(base + o);
  LisListeAttributs(flux, f.Attributs);
  flux.MetsPosition(retour);
}

// Sets neither `IdentDico` nor `Lecteur`: until both are filled in, lookups find the codes but
// cannot read deferred values.
void LisMotEntree(std::uint64_t base, kdt::TamponMemoire& flux, InfoMotDicoFrancais& m) {
  m.OctetSigne = static_cast<std::int8_t>(flux.LisOctet());
  m.NoRang = flux.LisOctet();
  m.NoCateg = Lis16(flux);
  m.OctetMotA = flux.LisOctet();
  m.Info = Lis32(flux);
  m.LongueurPrefixe = Lis32(flux);
  m.LongueurSuffixe = Lis32(flux);
  m.OctetMotB = flux.LisOctet();
  m.GenreNombre = flux.LisOctet();
  m.NoMotAnnexe = Lis32(flux);
  std::uint64_t o1 = Lis64(flux);
  std::uint64_t o2 = Lis64(flux);
  LisListeDescripteurs(flux, m.Descripteurs);
  std::size_t retour = flux.Position();
  flux.MetsPosition(base + o1);
  LisListeAttributs(flux, m.Attributs);
  flux.MetsPosition(base + o2);
  LisListesAttributsParVariante(flux, m.AttributsParVariante);
  flux.MetsPosition(retour);
}

}  // namespace rdico
