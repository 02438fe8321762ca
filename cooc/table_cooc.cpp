/*
 * Reads, checks, writes and shares the binary co-occurrence table. Lis takes over the bytes,
 * decodes the header, groups and lexemes, sets the regions as views on those same bytes, then has
 * Verifie follow the lists from the groups and lexemes. Damage found on the way is thrown as
 * ErreurTableCooc, so no partly read table is returned. Ecris produces the layout that Lis reads.
 */
#include "cooc/table_cooc.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>

#include "constantes/codes_attributs.h"

namespace {

constexpr char kSignature[8] = {'V', 'C', 'O', 'O', 'C', '1', 0, 0};
// 8 + 4 + 24 + 34 = 70 bytes; the lexemes start right after.
constexpr std::size_t kTailleEnTete = 8 + 4 + 4 * TableCooc::kNbRegions + 2 * kNbGroupesCooc;
// In the order of TableCooc::Region, which indexes it in the messages.
constexpr const char* kNomsRegions[] = {"EntreesCooc",     "ListesRelations", "ListesCodes",
                                        "ListesSousCodes", "ListesRegime",    "ListesMots"};

void EcritU16(std::vector<std::uint8_t>& v, std::uint16_t x) {
  v.push_back(static_cast<std::uint8_t>(x));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
}
void EcritU32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}

// Walks the lists a lexeme reaches and throws at the first record that runs
// out of its region or names an offset outside the region it points into.
class Verificateur {
 public:
  // Keeps references to the regions and the name, so it must not outlive them.
  Verificateur(const std::span<const std::uint8_t> (&regions)[TableCooc::kNbRegions], const std::string& nom)
      : regions_(regions), nom_(nom) {}

  [[noreturn]] void Refuse(const std::string& ou) const {
    throw ErreurTableCooc("table des cooccurrences abîmée (" + nom_ + ") : " + ou);
  }
  std::span<const std::uint8_t> R(TableCooc::Region r) const { return regions_[r]; }
  void Borne(TableCooc::Region r, std::size_t position, std::size_t taille, const char* quoi) const {
    if (position + taille > R(r).size())
      Refuse(std::string(quoi) + " à l’octet " + std::to_string(position) + " déborde de " + kNomsRegions[r]);
  }

  // Each record is a byte holding the relation kind plus one, then the u32 offset of a code list;
  // a zero byte closes the list. Two relations thus take 5 + 5 + 1 = 11 bytes.
  void ListeRelations(std::uint32_t offset) const {
    if (offset == 0) return;
    std::size_t p = offset;
    for (int n = 0;; ++n) {
      Borne(TableCooc::kRelations, p, 1, "liste de relations");
      const std::uint8_t k = R(TableCooc::kRelations)[p];
      if (k == 0) return;
      // Kinds 0 to 15 are stored as 1 to 16, and a list holds at most 16 records.
      if (k > 16 || n >= 16) Refuse("genre de relation " + std::to_string(k - 1) + " à l’octet " + std::to_string(p));
      Borne(TableCooc::kRelations, p + 1, 4, "liste de relations");
      ListeCodes(LisU32Cooc(R(TableCooc::kRelations).data() + p + 1));
      p += 5;
    }
  }
  void ListeCodes(std::uint32_t offset) const {
    if (offset == 0) return;
    for (std::size_t p = offset;; p += 6) {
      Borne(TableCooc::kCodes, p, 2, "liste de codes");
      const std::uint16_t code = LisU16Cooc(R(TableCooc::kCodes).data() + p);
      // Tested before the range, so the end code is accepted whatever kNbCodesAttributs is.
      if (code == kFinListeCodesCooc) return;
      if (code >= kNbCodesAttributs) Refuse("code " + std::to_string(code) + " hors des codes d’attributs");
      Borne(TableCooc::kCodes, p + 2, 4, "liste de codes");
    }
  }
  // Walks conditions up to a zero id. In a lexeme's entry, ids 1 to 17 name a shared group and
  // larger ones are offsets in ListesRelations. For the latter, the flags add 4 bytes under 0x80,
  // then a test code under 0x40: flags 0xC3 mean level 3 and a record of 4 + 1 + 4 + 1 = 10 bytes.
  void Entree(std::uint32_t offset, bool groupe) const {
    for (std::size_t p = offset;;) {
      Borne(TableCooc::kEntrees, p, 4, groupe ? "groupe de conditions" : "entrée");
      const std::uint32_t id = LisU32Cooc(R(TableCooc::kEntrees).data() + p) & 0x7FFFFFFF;
      p += 4;
      if (id == 0) return;
      if (!groupe && id == kIdAlertesRegimeCooc) {
        Borne(TableCooc::kEntrees, p, 4, "entrée");
        return;
      }
      Borne(TableCooc::kEntrees, p, 1, "entrée");
      const std::uint8_t drapeaux = R(TableCooc::kEntrees)[p++];
      if (groupe) {
        // No bounds test is needed for the skip: the next turn starts with Borne, which refuses a
        // position past the end.
        if (drapeaux & 0x40) ++p;
        // A group cannot refer to another group, so conditions nest one level at most and cannot
        // form a cycle.
        if (id < 18) Refuse("condition " + std::to_string(id) + " d’un groupe");
        ListeRelations(id);
        continue;
      }
      if ((drapeaux & 0x3F) > 20) Refuse("niveau " + std::to_string(drapeaux & 0x3F) + " hors de NiveauxCooc");
      if (drapeaux & 0x80) p += 4;
      // A group reference has no test byte, and Verifie walks the group's own list separately.
      if (id < 18) {
        if (id > kNbGroupesCooc) Refuse("groupe " + std::to_string(id));
        continue;
      }
      if (drapeaux & 0x40) {
        Borne(TableCooc::kEntrees, p, 1, "entrée");
        const std::uint8_t t = R(TableCooc::kEntrees)[p++];
        if (t < 1 || t > 28) Refuse("test de nœud " + std::to_string(t));
      }
      ListeRelations(id);
    }
  }

 private:
  const std::span<const std::uint8_t> (&regions_)[TableCooc::kNbRegions];
  const std::string& nom_;
};

std::mutex mutexTable;
std::shared_ptr<const TableCooc> tableInstallee;

}  // namespace

std::shared_ptr<const TableCooc> TableCooc::Lis(std::vector<std::uint8_t> octets, const std::string& nom) {
  std::shared_ptr<TableCooc> t(new TableCooc);
  // The regions will point into this buffer, so octets_ must not be resized or replaced
  // afterwards.
  t->octets_ = std::move(octets);
  const std::vector<std::uint8_t>& o = t->octets_;
  auto refuse = [&](const std::string& quoi) -> void {
    throw ErreurTableCooc("table des cooccurrences abîmée (" + nom + ") : " + quoi);
  };
  if (o.size() < kTailleEnTete || std::memcmp(o.data(), kSignature, sizeof kSignature) != 0)
    refuse("signature ou en-tête absents");
  const std::uint32_t nbLexemes = LisU32Cooc(o.data() + 8);
  std::size_t p = 12;
  // Summed in 64 bits so that damaged counts cannot wrap. The exact match with the file size must
  // come before the resize and the reads below, which rely on it. The smallest table, with no
  // lexeme and six 2-byte regions, has 82 bytes.
  std::uint64_t total = kTailleEnTete + std::uint64_t(nbLexemes) * 12;
  std::uint32_t tailles[kNbRegions];
  for (auto& taille : tailles) {
    taille = LisU32Cooc(o.data() + p);
    p += 4;
    total += taille;
  }
  if (total != o.size())
    refuse("taille " + std::to_string(o.size()) + " au lieu de " + std::to_string(total) + " octets");
  for (auto& g : t->groupes_) {
    g = LisU16Cooc(o.data() + p);
    p += 2;
  }
  t->lexemes_.resize(nbLexemes);
  for (LexemeCooc& l : t->lexemes_) {
    l = {LisU32Cooc(o.data() + p), LisU32Cooc(o.data() + p + 4), LisU32Cooc(o.data() + p + 8)};
    p += 12;
  }
  for (int r = 0; r < kNbRegions; ++r) {
    t->regions_[r] = std::span<const std::uint8_t>(o.data() + p, tailles[r]);
    p += tailles[r];
    if (tailles[r] < 2 || t->regions_[r][0] != 0 || t->regions_[r][1] != 0)
      refuse(std::string("la région ") + kNomsRegions[r] + " ne commence pas par deux octets nuls");
  }
  t->Verifie(nom);
  return t;
}

void TableCooc::Verifie(const std::string& nom) const {
  Verificateur v(regions_, nom);
  // The order must be strict: TrouveLexeme searches by halves, and of two equal numbers it would
  // find only the first.
  for (std::size_t i = 1; i < lexemes_.size(); ++i)
    if (lexemes_[i].noMot <= lexemes_[i - 1].noMot) v.Refuse("lexèmes non triés par numéro de mot");
  for (std::uint32_t id = 1; id <= kNbGroupesCooc; ++id)
    if (std::uint16_t g = DonneGroupe(id)) v.Entree(g, true);
  for (const LexemeCooc& l : lexemes_) {
    // Offsets 0 and 1 fall on the null bytes that open the region, so there is no list to follow.
    if (l.listeRelationsMot > 1) v.ListeRelations(l.listeRelationsMot);
    if (l.entree) v.Entree(l.entree, false);
  }
}

std::shared_ptr<const TableCooc> TableCooc::LisFichier(const std::string& chemin) {
  std::ifstream f(chemin, std::ios::binary);
  if (!f) throw ErreurTableCooc("table des cooccurrences illisible : " + chemin);
  std::vector<std::uint8_t> octets((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  return Lis(std::move(octets), chemin);
}

// Writes its arguments unchecked: Lis refuses the result unless the lexemes are sorted and each
// region begins with two null bytes.
std::vector<std::uint8_t> TableCooc::Ecris(const std::vector<std::uint8_t> (&regions)[kNbRegions],
                                           const std::vector<LexemeCooc>& lexemes,
                                           const std::uint16_t (&groupes)[kNbGroupesCooc]) {
  std::vector<std::uint8_t> v(kSignature, kSignature + sizeof kSignature);
  EcritU32(v, static_cast<std::uint32_t>(lexemes.size()));
  for (const auto& r : regions) EcritU32(v, static_cast<std::uint32_t>(r.size()));
  for (std::uint16_t g : groupes) EcritU16(v, g);
  for (const LexemeCooc& l : lexemes) {
    EcritU32(v, l.noMot);
    EcritU32(v, l.listeRelationsMot);
    EcritU32(v, l.entree);
  }
  for (const auto& r : regions) v.insert(v.end(), r.begin(), r.end());
  return v;
}

// The pointer leads into the table and is valid only while the table lives.
const LexemeCooc* TableCooc::TrouveLexeme(std::uint32_t noMot) const {
  auto it = std::lower_bound(lexemes_.begin(), lexemes_.end(), noMot,
                             [](const LexemeCooc& l, std::uint32_t n) { return l.noMot < n; });
  return it != lexemes_.end() && it->noMot == noMot ? &*it : nullptr;
}

// The copy made under the lock keeps a table alive for its reader even if another is installed
// meanwhile.
std::shared_ptr<const TableCooc> DonneTableCooc() {
  std::lock_guard<std::mutex> verrou(mutexTable);
  return tableInstallee;
}

void InstalleTableCooc(std::shared_ptr<const TableCooc> table) {
  std::lock_guard<std::mutex> verrou(mutexTable);
  tableInstallee = std::move(table);
}
