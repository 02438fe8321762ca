/*
 * Turns byte lists of a co-occurrence table into a word's conditions and checks dependents against
 * them. CreeCoocDicoDepuis walks one entry stream and fills the dictionary. The checks then follow
 * offsets from a relation list to a code list to a sub-list, each in its own region of the table.
 * IterCondCooc reads any list kind, and two small readers serve the frequent walks in place.
 * Questions about tree nodes go through the services record held here, so it has to be installed
 * before the checks can give real answers.
 */
#include "cooc/cooc_dico.h"

#include <algorithm>

#include "constantes/codes_attributs.h"
#include "constantes/groupes_categories.h"
#include "kdt/exceptions.h"

namespace {

// One record shared by all dictionaries and replaced whole by InstalleServicesCooc, with no lock.
// Each pointer is tested before its call, so an absent service gives a fixed answer.
ServicesCooc services;

// A list at `offset` in the table's region r: p its start, fin the region's
// end; false (p null) when there is none.
bool PlaceDansRegion(const TableCooc* table, TableCooc::Region r, std::uint32_t offset, const std::uint8_t*& p,
                     const std::uint8_t*& fin) {
  // Both pointers are cleared first, so after a failed lookup the readers find a null p and treat
  // the list as empty.
  p = fin = nullptr;
  if (!table) return false;
  const std::span<const std::uint8_t> region = table->DonneRegion(r);
  // An offset equal to the region's size is refused too. Success promises just one readable byte,
  // so the readers still check the length of each entry.
  if (offset >= region.size()) return false;
  p = region.data() + offset;
  fin = region.data() + region.size();
  return true;
}

// The entry of a code list at p (fin: its region's end), six bytes: the
// code, then its sub-list; false at the list's end. p moves past the entry.
inline bool LisEntreeCode(const std::uint8_t*& p, const std::uint8_t* fin, std::uint16_t& code,
                          std::uint32_t& sousListe) {
  // Two bytes are enough to recognise the end mark, which may be the last thing in the region; the
  // six-byte test comes only after it. On false, p has not moved.
  if (!p || fin - p < 2) return false;
  const std::uint16_t c = LisU16Cooc(p);
  if (c == kFinListeCodesCooc || fin - p < 6) return false;
  code = c;
  sousListe = LisU32Cooc(p + 2);
  p += 6;
  return true;
}

// The entry of a relation list at p (fin: its region's end), five bytes:
// the kind + 1, then its sub-list; false at the list's end (a zero, or the
// region's end). p moves past the entry.
inline bool LisEntreeRelation(const std::uint8_t*& p, const std::uint8_t* fin, std::uint16_t& code,
                              std::uint32_t& sousListe) {
  // Kinds are stored plus one so that zero can end the list: a byte of 7 is kind 6.
  if (!p || fin - p < 5 || *p == 0) return false;
  code = static_cast<std::uint16_t>(*p - 1);
  sousListe = LisU32Cooc(p + 1);
  p += 5;
  return true;
}

// Without the service no dependent is accepted, while VerifieListeSur below lets a list pass. A
// code match therefore needs the service, but a sub-list alone does not block one.
bool AccepteDependant(ContexteAnalyse* c, int mode, int genre, std::uint16_t code, SArbre* d, SArbre* t,
                      std::uint16_t option, std::uint8_t* arret) {
  return services.accepteDependant ? services.accepteDependant(c, mode, genre, code, d, t, option, arret) : false;
}

bool VerifieListeSur(SArbre* noeud, ContexteAnalyse* c, const LstCondCooc& liste, SArbre* autre, int genre,
                     ResultatCooc* resultat) {
  return services.verifieListe ? services.verifieListe(noeud, c, liste, autre, genre, resultat) : true;
}

// Whether an element's sub-list vetoes it (strict or lenient veto).
bool SousListeAVeto(const TableCooc* table, const typCondCooc& e, bool stricte) {
  // The veto is read from the table alone, for callers that have no dependent to test. A sub-list
  // of kind 64 yields the single code 2609, so a non-zero one is a veto by itself; kind 65 yields
  // 2610, which is not.
  if (e.sousListe == 0) return false;
  const std::uint8_t genre = GenreSousListeCooc(e.genreListe, e.code);
  IterCondCooc it(table, e.sousListe, genre);
  typCondCooc f;
  while (it.Suivant(&f)) {
    if (f.code == 2355 || f.code == 2356 || f.code == 2609) return true;
    // The strict reading also rejects a weight below 60 on the 128 scale: 59 vetoes, 60 does not.
    if (stricte && ((f.code == 2312 && (f.sousListe & 0xFF) < 60) || f.code == 2366 || f.code == 2370)) return true;
  }
  return false;
}

// One code list of ListesCodes walked for a dependent.
bool VerifieListeCodesCooc(const TableCooc* table, ContexteAnalyse* ctx, int mode, std::uint32_t offset, bool filtre,
                           int genreAttache, int genre, std::uint16_t codeAttendu, SArbre* dependant, SArbre* tete,
                           std::uint16_t option, std::uint16_t* codeTrouve, std::uint16_t*, ResultatCooc* resultat) {
  // The guard looks at the head alone, so it can refuse kinds 6 and 8 before any entry is read.
  if ((genre == 6 || genre == 8) && services.gardeCe && services.gardeCe(tete)) return false;
  // The list read in place (IterCondCooc's reader of kind 4, without its frame).
  const std::uint8_t* p = nullptr;
  const std::uint8_t* fin = nullptr;
  // With a zero offset p stays null, the loop below never runs and the answer is false.
  if (offset != 0) PlaceDansRegion(table, TableCooc::kCodes, offset, p, fin);
  typCondCooc e;
  e.genreListe = 4;
  std::uint8_t arret = 0;
  while (LisEntreeCode(p, fin, e.code, e.sousListe)) {
    bool accepte = false;
    // The expected code itself is taken without asking the service. A code equivalent to it must
    // still be accepted by the service, and without a filter every code is put to it.
    if (filtre && codeAttendu != 0 && e.code == codeAttendu) {
      accepte = true;
    } else if (!filtre || codeAttendu == 0 || EstCodeCoocEquivalent(codeAttendu, e.code, genreAttache, genre)) {
      accepte = AccepteDependant(ctx, mode, genreAttache, e.code, dependant, tete, option, &arret);
    }
    if (!accepte) {
      // The stop flag counts only after a refusal. An accepted code whose sub-list fails lets the
      // walk go on to the next code.
      if (arret) return false;
      continue;
    }
    // The code is reported before its sub-list is checked, so after a false return this may hold a
    // code whose sub-list failed.
    if (codeTrouve) *codeTrouve = e.code;
    if (e.sousListe == 0) return true;
    LstCondCooc l;
    l.table = table;
    l.InitialiseDepuis(e);
    l.mode = 0;
    if (VerifieListeSur(dependant, ctx, l, tete, genreAttache, resultat)) return true;
  }
  return false;
}

}  // namespace

void InstalleServicesCooc(const ServicesCooc& s) { services = s; }
const ServicesCooc& DonneServicesCooc() { return services; }

// ---- Lists and iterators ---------------------------------------------------------------

std::uint8_t GenreSousListeCooc(std::uint8_t genre, std::uint16_t code) {
  // The next kind depends on the code only for kind 4: 2629 leads to 64, 2607 to 65, and a code
  // without flag 0x10 to 5. Below 4 the kind goes up by one, so relations (3) hold codes (4);
  // above 4 it stays the same.
  if (genre == 4) {
    if ((code >= 2628 && code <= 2630) || CodeADrapeau(code, 0x10)) return 64;
    return code == 2607 ? 65 : 5;
  }
  return genre < 4 ? static_cast<std::uint8_t>(genre + 1) : genre;
}

LstCondCooc::LstCondCooc(std::uint32_t offset, std::uint8_t genre)
    : genreListe(GenreSousListeCooc(genre, 0)), sousListe(offset) {}

// The table pointer is not set here. The caller must fill it, since without a table the region
// readers find nothing and an empty list counts as holding.
void LstCondCooc::InitialiseDepuis(const typCondCooc& e) {
  genreListe = GenreSousListeCooc(e.genreListe, e.code);
  sousListe = e.sousListe;
  mode = e.mode;
}

bool LstCondCooc::Verifie(ContexteAnalyse* contexte, SArbre* noeud, SArbre* autre, int genre,
                          ResultatCooc* resultat) const {
  // The walk stops at the first element that fails. Weights and values that earlier elements wrote
  // into the result stay there even when the list as a whole fails.
  IterCondCooc it(table, sousListe, genreListe);
  it.mode = mode;
  typCondCooc e;
  bool reponse = true, continuer = true;
  while (reponse && continuer && it.Suivant(&e))
    reponse = e.Verifie(contexte, noeud, autre, genre, resultat, &continuer);
  return reponse;
}

bool typCondCooc::Verifie(ContexteAnalyse* contexte, SArbre* noeud, SArbre* autre, int, ResultatCooc* resultat,
                          bool*) const {
  const bool neutre = noeud && services.estNeutre && services.estNeutre(noeud);
  // This comes before the switch, so in modes 1 and 2 a neutral node passes without its weights
  // being lowered or a value written.
  if ((mode == 1 || mode == 2) && neutre) return true;
  // In the alert modes an element fails on such a node.
  const bool refuseNeutre = (mode == 2 || mode == 3) && neutre;
  switch (code) {
    case 439:
      if (refuseNeutre) return false;
      // The result must not be null here, nor for the weights of code 2312 below: neither case
      // tests it.
      resultat->valeur = sousListe;
      return true;
    case 1387: case 1388: case 1389: case 2428: case 2430: case 2433: case 2435:
      return !refuseNeutre;
    case 2312:
      if (mode <= 1) {
        // The low byte is a factor over 128. A weight of 128 with k = 96 becomes 128 * 96 >> 7 =
        // 96, and a second factor of 64 brings it to 48. A k of 128 changes nothing, and a product
        // above 255 is capped so that the byte cannot wrap.
        const unsigned k = sousListe & 0xFF;
        resultat->poids = static_cast<std::uint8_t>(std::min(255u, resultat->poids * k >> 7));
        resultat->poidsSecondaire = static_cast<std::uint8_t>(std::min(255u, resultat->poidsSecondaire * k >> 7));
      }
      return true;
    case 2335: case 2336: case 2339: case 2340: case 2341: case 2342: case 2343: case 2350: case 2351: case 2352:
    case 4357:
      return true;
    default:
      // With no node or no service, a code that tests the node passes.
      return !noeud || !services.verifieCodeNoeud ||
             services.verifieCodeNoeud(contexte, *this, noeud, autre, resultat);
  }
}

bool typCondCooc::VerifieDependantSelonListe(const TableCooc* table, ContexteAnalyse* contexte, SArbre* dependant,
                                             SArbre* tete, int genre, ResultatCooc* resultat) const {
  // The element's own code and kind choose how its children are read, so a relation element (kind
  // 3) gives a walk over a code list (kind 4).
  LstCondCooc enfants;
  enfants.InitialiseDepuis(*this);
  IterCondCooc it(table, enfants.sousListe, enfants.genreListe);
  it.mode = mode;
  it.tableMot = tableMot;
  typCondCooc e;
  while (it.Suivant(&e)) {
    // The stop flag is fresh for each code and is not consulted, so a refusal moves on to the next
    // code, unlike in VerifieListeCodesCooc.
    std::uint8_t arret = 0;
    if (!AccepteDependant(contexte, static_cast<int>(mode), genre, e.code, dependant, tete, 0, &arret)) continue;
    // When no dependent is given, the accepted code is enough, because its sub-list would have no
    // node to be checked on.
    if (e.sousListe == 0 || !dependant) return true;
    LstCondCooc l;
    l.table = table;
    l.InitialiseDepuis(e);
    if (VerifieListeSur(dependant, contexte, l, tete, genre, resultat)) return true;
  }
  return false;
}

IterCondCooc::IterCondCooc(const TableCooc* table, std::uint32_t offset, std::uint8_t genre) : table_(table) {
  Initialise(offset, genre);
}

void IterCondCooc::Initialise(std::uint32_t offset, std::uint8_t genre) {
  // Zero means no list for every kind, the value kinds 64 and 65 included, so the iterator starts
  // exhausted.
  if (offset == 0) genre = 0;
  genreListe_ = genre;
  position_ = fin_ = nullptr;
  lecteur_ = Lecteur::Aucun;
  auto place = [&](TableCooc::Region r, Lecteur l) {
    // The reader is chosen only when the offset falls inside the region; otherwise it stays at
    // Aucun and Suivant returns false.
    if (PlaceDansRegion(table_, r, offset, position_, fin_)) lecteur_ = l;
  };
  switch (genre) {
    case 3:
      place(TableCooc::kRelations, Lecteur::Relation);
      break;
    case 4:
      place(TableCooc::kCodes, Lecteur::Code);
      break;
    case 5:
      place(TableCooc::kSousCodes, Lecteur::SousCode);
      break;
    case 2:
      place(TableCooc::kEntrees, Lecteur::CodeOctet);
      break;
    case 64:
    case 65:
      // For these kinds the number is the value itself and not a position in the table. It comes
      // out as one element marked as kind 5, like those of a sub-code list.
      valeur_ = offset;
      lecteur_ = genre == 64 ? Lecteur::Valeur2609 : Lecteur::Valeur2610;
      genreListe_ = 5;
      break;
    default:
      break;
  }
}

bool IterCondCooc::Suivant(typCondCooc* e) {
  if (!e) return false;
  auto reste = [&](std::size_t n) { return position_ && static_cast<std::size_t>(fin_ - position_) >= n; };
  // Exhaustion is permanent: once the reader is dropped, later calls return false without touching
  // the bytes.
  auto epuise = [&] {
    position_ = nullptr;
    lecteur_ = Lecteur::Aucun;
    return false;
  };
  // These fields are copied at each call, so mode and tableMot can be set after construction as
  // long as that is before the first call. They are written even when no element follows.
  e->genreListe = genreListe_;
  e->mode = mode;
  e->tableMot = tableMot;
  switch (lecteur_) {
    case Lecteur::Aucun:
      return false;
    case Lecteur::Relation:
      return LisEntreeRelation(position_, fin_, e->code, e->sousListe) || epuise();
    case Lecteur::Code:
      return LisEntreeCode(position_, fin_, e->code, e->sousListe) || epuise();
    case Lecteur::SousCode: {
      if (!reste(2)) return epuise();
      const std::uint16_t code = LisU16Cooc(position_);
      if (code == kFinListeSousCodesCooc) return epuise();
      // Entries have two widths: two bytes for a code that carries no value, six for the others. A
      // wrong choice would misread all the entries after it. The range test comes first so that
      // the flags are asked only for a code below kNbCodesAttributs.
      const bool sansValeur = code == 431 || (code < kNbCodesAttributs && CodeADrapeau(code, 0x01 | 0x02));
      if (!reste(sansValeur ? 2 : 6)) return epuise();
      e->code = code;
      e->sousListe = sansValeur ? 0 : LisU32Cooc(position_ + 2);
      position_ += sansValeur ? 2 : 6;
      return true;
    }
    case Lecteur::Valeur2609:
    case Lecteur::Valeur2610: {
      const bool v2609 = lecteur_ == Lecteur::Valeur2609;
      // Dropping the reader before answering makes the value come out once only.
      lecteur_ = Lecteur::Aucun;
      if (valeur_ == 0) return false;
      e->code = v2609 ? 2609 : 2610;
      e->sousListe = valeur_;
      return true;
    }
    case Lecteur::CodeOctet: {
      if (!reste(3)) return epuise();
      const auto code = static_cast<std::int16_t>(LisU16Cooc(position_));
      if (code == 0) return epuise();
      // A negative code marks the last entry and has no value: the word 0xFE49 is -439, returned
      // as code 439 with a zero sub-list, and the iterator is then exhausted.
      if (code < 0) {
        e->code = static_cast<std::uint16_t>(-code);
        e->sousListe = 0;
        epuise();
        return true;
      }
      e->code = static_cast<std::uint16_t>(code);
      e->sousListe = position_[2];
      position_ += 3;
      return true;
    }
  }
  return false;
}

// ---- Building a dictionary -------------------------------------------------------------

CoocDico* CreeCoocDico(void*, std::uint32_t listeRelationsMot, std::int32_t entree, std::uint16_t genre,
                       std::uint16_t codeTrait, std::uint32_t listeConditions) {
  return CreeCoocDicoDepuis(DonneTableCooc(), listeRelationsMot, entree, genre, codeTrait, listeConditions);
}

CoocDico* CreeCoocDicoDepuis(std::shared_ptr<const TableCooc> table, std::uint32_t listeRelationsMot,
                             std::int32_t entree, std::uint16_t genre, std::uint16_t codeTrait,
                             std::uint32_t listeConditions) {
  auto* d = new CoocDico(table);
  d->MetsListeRelationsMot(listeRelationsMot);
  d->MetsRegime(listeConditions, codeTrait);
  d->alertesRegime_ = 0;
  // Bit 0 is always set, and a kind from 1 to 15 adds its own: kind 3 gives 1 | 8 = 9, while 0 or
  // 16 leaves 1.
  const std::uint16_t base = static_cast<std::uint16_t>(1u | (genre >= 1 && genre <= 15 ? 1u << genre : 0u));
  // Without a table or an entry the dictionary has no conditions, but it keeps the relation list
  // and the government data set above.
  if (!table || entree <= 0) return d;
  std::span<const std::uint8_t> r = table->DonneRegion(TableCooc::kEntrees);
  // Gathers the kinds of one relation list over the base mask: with a base of 9, a list naming
  // kinds 1 and 6 gives 9 | 2 | 64 = 75.
  auto masque = [&](std::uint32_t liste) {
    std::uint16_t m = base;
    IterCondCooc it(table.get(), liste, 3);
    typCondCooc e;
    while (it.Suivant(&e)) m = static_cast<std::uint16_t>(m | (1u << (e.code & 15)));
    return m;
  };
  std::size_t p = static_cast<std::size_t>(entree);
  // Reads past the end give zero, and a zero identifier ends the main loop, so a truncated entry
  // stops the walk instead of overrunning the region.
  auto lis8 = [&]() -> std::uint8_t { return p < r.size() ? r[p++] : 0; };
  auto lis32 = [&]() -> std::uint32_t {
    if (p + 4 > r.size()) {
      p = r.size();
      return 0;
    }
    const std::uint32_t v = LisU32Cooc(r.data() + p);
    p += 4;
    return v;
  };
  for (;;) {
    const std::uint32_t id = lis32() & 0x7FFFFFFF;
    if (id == 0) break;
    // The alert record closes the stream: its offset is read and nothing after it is looked at.
    if (id == kIdAlertesRegimeCooc) {
      d->alertesRegime_ = lis32();
      break;
    }
    // The flag byte says which fields follow, so the reading order is fixed: alerts first (0x80),
    // then the test byte (0x40) for a direct condition. With 0xC5 both are present and the level
    // is entry 5 of kNiveauxCooc; an index above 20 falls back to entry 0.
    const std::uint8_t drapeaux = lis8();
    const std::uint32_t alertes = drapeaux & 0x80 ? lis32() : 0;
    const std::uint8_t niveau = kNiveauxCooc[(drapeaux & 0x3F) <= 20 ? drapeaux & 0x3F : 0];
    if (id >= 18) {
      const std::uint8_t test = drapeaux & 0x40 ? lis8() : 0;
      d->conditions_.push_back({niveau, test, id, masque(id), alertes, 0});
      continue;
    }
    // Identifiers 1 to 17 name a shared group. Its members are read through a separate cursor, so
    // the main stream resumes where it was, and an unknown group is skipped.
    std::size_t q = table->DonneGroupe(id);
    if (q == 0) continue;
    for (;;) {
      if (q + 4 > r.size()) break;
      const std::uint32_t element = LisU32Cooc(r.data() + q) & 0x7FFFFFFF;
      q += 4;
      if (element == 0) break;
      const std::uint8_t f = q < r.size() ? r[q++] : 0;
      const std::uint8_t test = (f & 0x40) && q < r.size() ? r[q++] : 0;
      // Each member becomes a condition of its own, with the level and alerts of the group's entry
      // but its own test byte and mask.
      d->conditions_.push_back({niveau, test, element, masque(element), alertes, 1});
    }
  }
  return d;
}

// ---- Accessors --------------------------------------------------------------------------

const EntreeCondCooc& CoocDico::Condition(std::size_t i) const {
  if (i >= conditions_.size()) kdt::exceptions::LanceIndexHorsBorne(i, conditions_.size());
  return conditions_[i];
}

std::uint16_t CoocDico::CodeTestNoeud(std::size_t i) const {
  // An empty dictionary answers 0 for any index; otherwise an index out of range throws through
  // Condition.
  if (conditions_.empty()) return 0;
  const std::uint8_t t = Condition(i).codeTest;
  return t >= 1 && t <= 28 ? kCodesTestNoeudCooc[t - 1] : 0;
}

void CoocDico::MetsRegime(std::uint32_t listeConditions, std::uint16_t codeTrait) {
  listeConditionsRegime_ = listeConditions;
  // Kept as a small rank: 2420 is stored as 2 and DonneRegime gives 2420 back. A code outside 2419
  // to 2421 is stored as 0 and read back as 0.
  rangTraitRegime_ = codeTrait >= 2419 && codeTrait <= 2421 ? static_cast<std::uint8_t>(codeTrait - 2418) : 0;
}

std::uint32_t CoocDico::DonneRegime(std::uint16_t* codeTrait) const {
  if (codeTrait) *codeTrait = rangTraitRegime_ ? static_cast<std::uint16_t>(2418 + rangTraitRegime_) : 0;
  return listeConditionsRegime_;
}

// The relation list read in place (IterCondCooc's reader of kind 3, without
// its frame): the parser's co-occurrence checks ask it for every pair.
bool CoocDico::TrouveGenre(std::uint32_t offset, int genre, std::uint32_t* codes) const {
  const std::uint8_t* p = nullptr;
  const std::uint8_t* fin = nullptr;
  // True with *codes at 0 means the kind is named without a code list, which callers treat
  // differently from an absent kind. On false *codes is left untouched.
  if (offset == 0 || !PlaceDansRegion(table_.get(), TableCooc::kRelations, offset, p, fin)) return false;
  std::uint16_t code = 0;
  std::uint32_t sousListe = 0;
  while (LisEntreeRelation(p, fin, code, sousListe))
    if (code == genre) {
      *codes = sousListe;
      return true;
    }
  return false;
}

std::uint32_t CoocDico::DonneListeCodesMot(int genre) const {
  std::uint32_t o = 0;
  // The value 1 is a mark and not an offset, so no list is looked up for it. A result of 0 covers
  // an absent kind as well as a kind without codes.
  if (listeRelationsMot_ <= 1 || !TrouveGenre(listeRelationsMot_, genre, &o)) return 0;
  return o;
}

// ---- Checks -----------------------------------------------------------------------------

// Flattened: the kind lookup and the code list make one frame with it (the
// parser's co-occurrence checks ask it for every pair).
[[gnu::flatten]] bool CoocDico::VerifieRelationMot(ContexteAnalyse* ctx, int genreAttache, int genre, SArbre* dependant,
                                                   SArbre* tete, std::uint16_t option, std::uint16_t* codeTrouve,
                                                   std::uint16_t* codeSousListe, ResultatCooc* resultat) const {
  // The mark 1 accepts any dependent and reports 2622, a code that VerifieConditionAttache handles
  // specially.
  if (listeRelationsMot_ == 1) {
    if (codeTrouve) *codeTrouve = 2622;
    return true;
  }
  std::uint32_t o = 0;
  if (listeRelationsMot_ > 1 && TrouveGenre(listeRelationsMot_, genre, &o))
    return VerifieListeCodesCooc(table_.get(), ctx, 0, o, false, genreAttache, genre, 0, dependant, tete, option,
                                 codeTrouve, codeSousListe, resultat);
  // A kind missing from the list fails, except kind 0, which is put to the service with code 0. A
  // kind that is named but has no codes has already failed above.
  if (genre != 0) return false;
  if (codeTrouve) *codeTrouve = 0;
  std::uint8_t arret = 0;
  return AccepteDependant(ctx, 0, genreAttache, 0, dependant, tete, option, &arret);
}

bool CoocDico::VerifieConditionAttache(ContexteAnalyse* ctx, std::size_t i, int genreAttache,
                                       std::uint16_t masqueGenres, int* genreTrouve, std::uint16_t code,
                                       SArbre* dependant, SArbre* tete, std::uint16_t option,
                                       std::uint16_t* codeSousListe, ResultatCooc* resultat) const {
  const EntreeCondCooc& c = Condition(i);
  IterCondCooc it(table_.get(), c.liste, 3);
  it.tableMot = listeRelationsMot_;
  typCondCooc e;
  bool vu = false;
  while (it.Suivant(&e)) {
    if (!(masqueGenres & (1u << (e.code & 15)))) continue;
    vu = true;
    // A kind without codes accepts any dependent, except when the code is 2622: then the kind
    // counts as seen but does not accept by itself.
    if (e.sousListe == 0) {
      if (code == 2622) continue;
      if (genreTrouve) *genreTrouve = e.code;
      return true;
    }
    // With 2622 nothing is known about the dependent, so the filter is off and every code of the
    // list is evaluated. Any other code narrows the walk to itself and its equivalents.
    if (VerifieListeCodesCooc(table_.get(), ctx, 0, e.sousListe, code != 2622, genreAttache, e.code,
                              code == 2622 ? 0 : code, dependant, tete, option, &code, codeSousListe, resultat)) {
      if (genreTrouve) *genreTrouve = e.code;
      return true;
    }
  }
  // The rest applies only when no kind of the condition was in the mask and the mask allows kind
  // 0, the one kind a condition may leave unnamed.
  if (vu || !(masqueGenres & 1)) return false;
  if (genreTrouve) *genreTrouve = 0;
  if (code != 0 && code != 2622) return true;
  if (services.estIlImpersonnel && services.estIlImpersonnel(dependant)) return false;
  if (code == 0) return true;
  std::uint8_t arret = 0;
  // Only 2622 gets this far. The service is asked about 2626 if the condition also has kind 8, and
  // about code 0 if not.
  return AccepteDependant(ctx, 0, genreAttache, (c.masqueRelations & (1u << 8)) ? 2626 : 0, dependant, tete, option,
                          &arret);
}

bool CoocDico::VerifieCondition(ContexteAnalyse* ctx, std::size_t i, int genre, std::uint16_t code, bool verifie,
                                SArbre* dependant, SArbre* tete, bool sansEquivalence, bool chercheSousListes,
                                bool toutCode, bool stricte) const {
  const EntreeCondCooc& c = Condition(i);
  std::uint32_t o = 0;
  if (!TrouveGenre(c.liste, genre, &o)) {
    if (toutCode) return true;
    if (genre != 0) return false;
    // With kind 0 unnamed, the codes that pass are 2616 and the two it stands for here, 2626 and
    // 2627.
    return code == 2616 || EstCodeCoocEquivalent(2616, code, 0, 0);
  }
  // A kind named without codes borrows the word's own list. The mark 1 offers no codes to compare,
  // so it fails.
  if (o == 0) {
    if (listeRelationsMot_ == 1) return false;
    o = DonneListeCodesMot(genre);
    if (o == 0) return false;
  }
  IterCondCooc it(table_.get(), o, 4);
  typCondCooc e;
  while (it.Suivant(&e)) {
    const bool apparie =
        toutCode || e.code == code || (!sansEquivalence && EstCodeCoocEquivalent(e.code, code, genre, genre));
    // A match whose sub-list fails is not final, as a later entry may match too. The result record
    // used for the dependent is local, so any weights lowered there are dropped.
    if (apparie) {
      if (!verifie) return true;
      if (dependant) {
        LstCondCooc l;
        l.table = table_.get();
        l.InitialiseDepuis(e);
        ResultatCooc r;
        if (VerifieListeSur(dependant, ctx, l, tete, genre, &r)) return true;
      } else if (!SousListeAVeto(table_.get(), e, stricte)) {
        return true;
      }
      continue;
    }
    // Looks one level down for the code itself: no equivalence, no veto and no check on the
    // dependent.
    if (chercheSousListes && e.sousListe) {
      IterCondCooc f(table_.get(), e.sousListe, GenreSousListeCooc(4, e.code));
      typCondCooc g;
      while (f.Suivant(&g))
        if (g.code == code) return true;
    }
  }
  return false;
}

bool CoocDico::VerifieDependantCondition(ContexteAnalyse* ctx, std::size_t i, int genre, SArbre* dependant,
                                         Maman* maman, ResultatCooc* resultat) const {
  typCondCooc e;
  e.genreListe = 3;
  e.code = static_cast<std::uint16_t>(genre);
  e.mode = 1;
  e.tableMot = listeRelationsMot_;
  // An absent kind 0 goes on with a zero sub-list, so it takes the word's own list and, if there
  // is none, passes.
  if (!TrouveGenre(Condition(i).liste, genre, &e.sousListe) && genre != 0) return false;
  if (e.sousListe == 0) e.sousListe = DonneListeCodesMot(genre);
  if (e.sousListe == 0) return genre == 0;
  SArbre* tete = services.noeudDuLien ? services.noeudDuLien(maman) : nullptr;
  return e.VerifieDependantSelonListe(table_.get(), ctx, dependant, tete, genre, resultat);
}

void CoocDico::AppliqueSurDependant(typCondCooc e, ContexteAnalyse* ctx, Maman* maman, ResultatCooc* resultat,
                                    int occurrence) const {
  // The element is a copy, so its sub-list can be replaced freely. The code list is chosen by the
  // element's own kind, while the check runs under the kind the service may have rewritten. The
  // answer is ignored: what counts is the effect on the result.
  SArbre* noeud = services.noeudDuLien ? services.noeudDuLien(maman) : nullptr;
  if (!noeud || !services.trouveNoeudLie) return;
  int genre = e.code;
  SArbre* lie = services.trouveNoeudLie(noeud, ctx, e.code, maman, &genre, occurrence, static_cast<int>(e.mode));
  if (!lie) return;
  if (e.sousListe == 0) e.sousListe = DonneListeCodesMot(e.code);
  if (e.sousListe == 0) return;
  e.VerifieDependantSelonListe(table_.get(), ctx, lie, noeud, genre, resultat);
}

void CoocDico::AppliqueCondition(ContexteAnalyse* ctx, std::size_t i, Maman* maman, ResultatCooc* resultat, int mode,
                                 const EtatConditionCooc& etat, std::uint16_t) const {
  IterCondCooc it(table_.get(), Condition(i).liste, 3);
  it.mode = static_cast<std::uint32_t>(mode);
  it.tableMot = listeRelationsMot_;
  typCondCooc e;
  std::uint16_t genres = 0;
  while (it.Suivant(&e)) {
    const auto bit = static_cast<std::uint16_t>(1u << (e.code & 15));
    // The bit is recorded before the skip, so a kind already handled still counts as named and the
    // fallback for kind 0 does not run a second time.
    genres |= bit;
    if (mode == 1 && (etat.relationsAcceptees & bit)) continue;
    AppliqueSurDependant(e, ctx, maman, resultat, etat.DonneRang(e.code));
  }
  if ((genres & 1) || (mode == 1 && (etat.relationsAcceptees & 1))) return;
  typCondCooc sujet;
  sujet.genreListe = 3;
  sujet.code = 0;
  sujet.mode = static_cast<std::uint32_t>(mode);
  sujet.tableMot = listeRelationsMot_;
  // A condition that does not name kind 0 still applies the word's own list for it, at rank 1.
  sujet.sousListe = DonneListeCodesMot(0);
  if (sujet.sousListe) AppliqueSurDependant(sujet, ctx, maman, resultat, 1);
}

bool CoocDico::AccepteCodeRelationMot(int genre, std::uint16_t code, bool verifieSousListe) const {
  const std::uint32_t o = DonneListeCodesMot(genre);
  // This branch also serves a word whose relation list is the mark 1, since no code list is found
  // for it.
  if (o == 0) return genre == 0 && (code == 2616 || EstCodeCoocEquivalent(2616, code, 0, 0));
  IterCondCooc it(table_.get(), o, 4);
  typCondCooc e;
  while (it.Suivant(&e))
    if (e.code == code || EstCodeCoocEquivalent(e.code, code, genre, genre)) {
      if (!verifieSousListe || !SousListeAVeto(table_.get(), e, true)) return true;
    }
  return false;
}

// ---- Kinds ------------------------------------------------------------------------------

std::uint16_t DonneTypeRelationCooc(int genre, std::uint16_t categorie) {
  static constexpr std::uint16_t kRelations[16] = {295, 81, 50, 84, 85, 287, 57, 100, 297, 51, 83, 286, 57, 57, 61, 0};
  if (genre < 0 || genre > 15) return 0;
  const std::uint16_t r = kRelations[genre];
  // Only kinds 6, 12 and 13 give 57 and are refined by category. The order of the tests matters:
  // 208 or 51 gives 59 only if neither group has claimed it.
  if (r != 57) return r;
  const std::uint16_t c = categorie & 0x3FF;
  if (c == 389 || EstCategorieDansGroupe(c, 633)) return 58;
  if (c == 404 || EstCategorieDansGroupe(c, 635)) return 60;
  if (c == 208 || c == 51) return 59;
  return 57;
}

TraitsLexicaux DonneTraitsRelationCooc(int genre) {
  switch (genre) {
    case 0:
      return MasqueTrait(6);
    case 1:
    case 10:
      return MasqueTrait(0);
    case 5:
      return MasqueTrait(2);
    case 8:
      return MasqueTrait(4) | MasqueTrait(6);
    default:
      return TraitsLexicaux{};
  }
}

// The relation is one-way, and a code does not in general stand for itself: 2616 against 2616 is
// false, so callers compare for equality separately.
bool EstCodeCoocEquivalent(std::uint16_t general, std::uint16_t particulier, int genre, int option) {
  auto dansL = [](std::uint16_t c) {
    for (std::uint16_t x : {2374, 2375, 2376, 2383, 2384, 2452, 2454, 2485})
      if (c == x) return true;
    return false;
  };
  // Under kind 6 these two codes match whatever the general code is, so the test comes before the
  // switch.
  if ((particulier == 2534 || particulier == 2535) && genre == 6) return true;
  switch (general) {
    case 2525:
    case 2526:
    case 2528:
    case 2529:
      return genre == 7 && particulier == 2455;
    case 2532:
    case 2604:
      return genre == 7 && particulier == 2452;
    case 2537:
      return genre == 4 && particulier == 2452;
    case 2539:
      return genre == 3 && (particulier == 2454 || particulier == 2456 || particulier == 2459);
    case 2626:
      return particulier == 2627;
    case 2616: {
      const bool pronoms = particulier == 2626 || particulier == 2627;
      const bool g2814 = genre == 2 || genre == 8 || genre == 14;
      // The option changes what 2616 covers. Code 2452 under kind 0 is refused with option 0 and
      // accepted with option 1. Callers that pass the kind twice reach the last line for kind 8,
      // where 2452 matches but 2626 does not.
      if (option == 0) return pronoms || (g2814 && dansL(particulier));
      if (option == 1) return genre == 0 ? pronoms || dansL(particulier) : dansL(particulier);
      return g2814 && dansL(particulier);
    }
    default:
      return false;
  }
}
