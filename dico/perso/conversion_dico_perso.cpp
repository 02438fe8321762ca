/*
 * Carries a legacy personal dictionary into the current one by way of text. DicoUsagerDisque loads
 * the trie, strings and entries into memory, and Niveau12DeTRIE walks the trie to list the
 * entries. TexteEchangeDesEntrees makes a lexeme of each, which writes its exchange line while
 * fetching its data back from the loaded areas through the store installed for the process.
 * ConvertisDicoPersoAncien feeds that text to the importer. Dico wraps the whole in a retry loop,
 * where an ErreurDicoUsagerDisque makes a backup take the place of the file.
 */
#include "dico/perso/conversion_dico_perso.h"

#include <array>
#include <cstdio>
#include <filesystem>

#include "detections/fich_bloc.h"
#include "dico/modeles_conjugaison.h"
#include "dico/perso/forme_canonique_perso_fr.h"
#include "mots/mot.h"
#include "verbule/contexte_perso.h"
#include "verbule/fichier_dico_perso.h"
#include "verbule/import_exportation_dico_perso.h"
#include "verbule/preferences_perso.h"

namespace {

// The largest area read (a legacy dictionary holds some thousand words).
constexpr std::uint32_t kTailleMaxZone = 64u << 20;
// Bounds the recursion of Parcours, which goes one level deeper per character: a node reached with
// 304 characters is refused, so the longest word has 303.
constexpr std::size_t kLongueurMaxMot = 304;

std::uint32_t Lis32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

std::uint32_t Lis32Gros(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | static_cast<std::uint32_t>(p[3]);
}

// A cell or an attribute item: a byte and a 24-bit index.
struct Cellule {
  std::uint8_t c;
  std::uint32_t index;
};
// The high byte of the index comes first, then its low 16 bits: the bytes 61 01 34 12 give c =
// 0x61 and index 65536 + 0x1234 = 70196.
Cellule LisCellule(const std::uint8_t* p) {
  return {p[0], static_cast<std::uint32_t>(p[1]) * 65536u + (static_cast<std::uint32_t>(p[2]) | (p[3] << 8))};
}

// Attribute item kinds and their dictionary traits.
std::uint16_t TraitDeGenre(std::uint8_t genre) {
  static constexpr std::array<std::uint16_t, 13> kTraits = {0, 9, 10, 11, 12, 2927, 2899, 437, 450, 451, 2739, 461, 0};
  return genre < kTraits.size() ? kTraits[genre] : 2927;
}

// Category index of an entry → dictionary category (index 8: adjective or adverb by trait 461).
constexpr std::array<std::uint16_t, 16> kCategoriesEntree = {0, 51, 35, 1, 45, 68, 68, 151, 51, 0, 0, 0, 0, 0, 0, 0};

}  // namespace

ErreurDicoUsagerDisque::ErreurDicoUsagerDisque(const std::string& fichier, const std::string& raison)
    : kdt::exceptions::Exception(kdt::ChaineN("Dictionnaire personnel ancien " + fichier), kdt::ChaineN(raison)) {}

// Bytes below 0x80 pass unchanged; the others index the table less 0x80, so 0x8E reads entry 14,
// é.
char16_t UniCarPourCarMacRoman(std::uint8_t c) {
  static constexpr char16_t kHaut[128] = {
      u'Ä',      u'Å', u'Ç', u'É', u'Ñ', u'Ö', u'Ü', u'á', u'à', u'â', u'ä',      u'ã', u'å', u'ç', u'é', u'è',
      u'ê',      u'ë', u'í', u'ì', u'î', u'ï', u'ñ', u'ó', u'ò', u'ô', u'ö',      u'õ', u'ú', u'ù', u'û', u'ü',
      u'†',      u'°', u'¢', u'£', u'§', u'•', u'¶', u'ß', u'®', u'©', u'™',      u'´', u'¨', u'≠', u'Æ', u'Ø',
      u'∞',      u'±', u'≤', u'≥', u'¥', u'µ', u'∂', u'∑', u'∏', u'π', u'∫',      u'ª', u'º', u'Ω', u'æ', u'ø',
      u'¿',      u'¡', u'¬', u'√', u'ƒ', u'≈', u'∆', u'«', u'»', u'…', u'\u00A0', u'À', u'Ã', u'Õ', u'Œ', u'œ',
      u'–',      u'—', u'“', u'”', u'‘', u'’', u'÷', u'◊', u'ÿ', u'Ÿ', u'⁄',      u'€', u'‹', u'›', u'ﬁ', u'ﬂ',
      u'‡',      u'·', u'‚', u'„', u'‰', u'Â', u'Ê', u'Á', u'Ë', u'È', u'Í',      u'Î', u'Ï', u'Ì', u'Ó', u'Ô',
      u'\uF8FF', u'Ò', u'Ú', u'Û', u'Ù', u'ı', u'ˆ', u'˜', u'¯', u'˘', u'˙',      u'˚', u'¸', u'˝', u'˛', u'ˇ',
  };
  return c < 0x80 ? static_cast<char16_t>(c) : kHaut[c - 0x80];
}

DicoUsagerDisque::DicoUsagerDisque() = default;
DicoUsagerDisque::~DicoUsagerDisque() { Ferme(); }

void DicoUsagerDisque::Ferme() {
  if (fichier_) fichier_->Ferme();
  fichier_.reset();
  ouvert = false;
}

void DicoUsagerDisque::Ouvre(ContextePerso* contexte, const kdt::UniChemin& chemin) {
  // A path already opened or refused is not read again. The same holds for a file found absent or
  // locked, whose FichBloc is kept: call Ferme before trying that path once more.
  if ((fichier_ || formatRefuse) && chemin.Texte() == chemin_) return;
  Ferme();
  trie.reset();
  chaines.clear();
  entrees.clear();
  zoneSupplementaire.clear();
  version = 0;
  etatFichier = 1;
  chemin_ = chemin.Texte();
  formatRefuse = false;
  fichier_ = std::make_unique<FichBloc>(contexte, chemin);
  fichier_->Ouvre(&etatFichier);
  if (etatFichier != 2 || !fichier_->ouvert) return;
  // A file another process keeps locked is left closed, unless the user's
  // workaround setting turns the locking off.
  const bool sansVerrou = contexte && PreferencesPerso(&contexte->DonneSourcePrefs()).EmpecheVerrouDicoPerso();
  if (!sansVerrou && !fichier_->VerrouillePartage()) return;
  const std::uint8_t* entete = fichier_->entete + 8;
  version = Lis32(entete);
  // Checked before any area is read, as a later layout is unknown here. A flag instead of an
  // exception lets ConvertisDicoPerso tell a newer file from a damaged one.
  if (version > kVersionMax) {
    Ferme();
    formatRefuse = true;
    return;
  }
  // Empties the object before throwing, so a caller that catches the error finds no half-loaded
  // area. It does not return, and the code after its calls relies on that.
  auto refuse = [&](const std::string& raison) {
    Ferme();
    trie.reset();
    chaines.clear();
    entrees.clear();
    zoneSupplementaire.clear();
    throw ErreurDicoUsagerDisque(chemin_, raison);
  };
  auto lisZone = [&](std::uint8_t* zone, std::uint32_t premier, std::uint32_t taille, const char* nom, int alerte) {
    if (taille == 0) return;
    std::int32_t lus = 0;
    try {
      // Block 0 holds the header, so it cannot start an area, and a number above 0x7FFFFFFF would
      // turn negative in the cast. Both count as nothing read and end in the truncation error
      // below.
      lus = premier == 0 || premier > 0x7FFFFFFFu
                ? 0
                : fichier_->LisChaine(zone, static_cast<std::int32_t>(taille), static_cast<std::int32_t>(premier));
    } catch (const AlerteFichBloc&) {
      refuse(std::string("zone ") + nom + " : chaîne de blocs cyclique ou hors du fichier");
    }
    if (lus != static_cast<std::int32_t>(taille))
      refuse(std::string("zone ") + nom + " tronquée (alerte " + std::to_string(alerte) + ")");
  };
  auto lisVecteur = [&](std::vector<std::uint8_t>& zone, std::uint32_t premier, std::uint32_t taille, const char* nom,
                        int alerte) {
    // Bounding the size before the assign keeps a corrupt value from asking for gigabytes, and 64
    // MiB also fits the int32 cast in lisZone.
    if (taille > kTailleMaxZone) refuse(std::string("zone ") + nom + " trop grande");
    zone.assign(taille, 0);
    lisZone(zone.data(), premier, taille, nom, alerte);
  };
  const std::uint32_t supplementaire = version >= kVersionMax ? Lis32Gros(entete + 48) : 0;
  if (supplementaire > 0) lisVecteur(zoneSupplementaire, supplementaire, 1024, "supplémentaire", 104);
  const std::uint32_t tailleTrie = Lis32(entete + 16);
  if (tailleTrie > kTailleMaxZone) refuse("zone du trie trop grande");
  if (tailleTrie % 4) refuse("zone du trie d’une taille qui n’est pas un nombre de cellules");
  trie = std::make_unique<TrieU>(contexte);
  try {
    trie->Alloue(tailleTrie, static_cast<std::int32_t>(Lis32(entete + 20)), 0);
  } catch (...) {
    refuse("mémoire insuffisante pour le trie");
  }
  // NbCellules divides this size by 4, and the root check and the walk take their limit from it:
  // 4096 bytes allow cells 0 to 1023.
  trie->tailleAllouee = tailleTrie;
  lisZone(trie->bloc, Lis32(entete + 12), tailleTrie, "du trie", 101);
  lisVecteur(chaines, Lis32(entete + 24), Lis32(entete + 28), "des textes", 102);
  lisVecteur(entrees, Lis32(entete + 36), Lis32(entete + 40), "des entrées", 103);
  trie->PositionRacine = Lis32(entete + 8);
  if (trie->PositionRacine != 0 && trie->PositionRacine >= NbCellules()) refuse("cellule racine hors du trie");
  ouvert = true;
}

kdt::ChaineN DicoUsagerDisque::DonneAttributEntree(std::uint32_t offset, std::uint16_t code) const {
  const kdt::ChaineN nulle(static_cast<const char16_t*>(nullptr));
  switch (code) {
    case 9:
    case 10:
    case 11:
    case 12:
    case 2739:
    case 2927:
      break;
    default:
      return nulle;
  }
  auto texte = [&](std::uint64_t o) -> kdt::ChaineN {
    if (o >= chaines.size()) throw ErreurDicoUsagerDisque(chemin_, "texte hors de la zone des textes");
    std::u16string s;
    for (; o < chaines.size() && chaines[o]; ++o) s.push_back(UniCarPourCarMacRoman(chaines[o]));
    if (o >= chaines.size()) throw ErreurDicoUsagerDisque(chemin_, "texte sans fin dans la zone des textes");
    return kdt::ChaineN(std::move(s));
  };
  // 64-bit positions keep a large offset from wrapping round. The bounds are tested at each item
  // because the list has no length, just a closing item.
  for (std::uint64_t p = std::uint64_t(offset) + 10;; p += 4) {
    if (p + 4 > entrees.size()) throw ErreurDicoUsagerDisque(chemin_, "attributs d’une entrée hors de la zone");
    const Cellule item = LisCellule(&entrees[p]);
    if (item.c == 0) return nulle;
    if (item.c == 12) continue;
    const std::uint16_t trait = TraitDeGenre(item.c);
    if (trait == code) {
      if (code == 2927) return texte(item.index);
      // The string offset sits at +8 in the value record and takes 4 bytes, hence 12: an item
      // index of 40 reads bytes 48 to 51.
      if (std::uint64_t(item.index) + 12 > entrees.size())
        throw ErreurDicoUsagerDisque(chemin_, "valeur d’attribut hors de la zone des entrées");
      return texte(Lis32(&entrees[item.index + 8]));
    }
    // An infinitive ends the search for the other codes: items placed after it are not looked at.
    if (trait == 2927) return nulle;
  }
}

std::vector<EntreeUsager> Niveau12DeTRIE::CreeMots() const {
  std::vector<EntreeUsager> sortie;
  if (!dico_.ouvert || !dico_.trie || dico_.trie->PositionRacine == 0) return sortie;
  std::u16string mot;
  std::vector<bool> vus(dico_.NbCellules(), false);
  Parcours(dico_.trie->PositionRacine, mot, sortie, vus);
  return sortie;
}

// `mot` holds the characters on the path from the root and is the same on return as on entry. With
// "chat" in it, a node {0, 20} {'s', 8} {255} adds the entry at offset 20 as "chat", then walks
// cell 8 with "chats".
void Niveau12DeTRIE::Parcours(std::uint32_t cellule, std::u16string& mot, std::vector<EntreeUsager>& sortie,
                              std::vector<bool>& vus) const {
  if (cellule == 0) return;
  const std::size_t nb = dico_.NbCellules();
  if (cellule >= nb) throw ErreurDicoUsagerDisque(dico_.chemin_, "cellule hors du trie");
  // Marks stay set after a branch is done, so a node shared by two parents is refused as well as a
  // loop.
  if (vus[cellule]) throw ErreurDicoUsagerDisque(dico_.chemin_, "le trie revient sur un de ses nœuds");
  if (mot.size() >= kLongueurMaxMot) throw ErreurDicoUsagerDisque(dico_.chemin_, "mot trop long dans le trie");
  vus[cellule] = true;
  std::size_t i = cellule;
  // A node has no length, just its 255 cell; without this test a missing one would send the loops
  // past the end of the block.
  auto cell = [&](std::size_t k) {
    if (k >= nb) throw ErreurDicoUsagerDisque(dico_.chemin_, "nœud du trie sans fin");
    return LisCellule(dico_.trie->bloc + k * 4);
  };
  for (; cell(i).c <= 1; ++i)
    if (cell(i).c == 0) sortie.push_back(CreeMotPourEntree(cell(i).index, mot));
  for (; cell(i).c != 255; ++i) {
    const Cellule c = cell(i);
    mot.push_back(UniCarPourCarMacRoman(c.c));
    Parcours(c.index, mot, sortie, vus);
    mot.pop_back();
  }
}

EntreeUsager Niveau12DeTRIE::CreeMotPourEntree(std::uint32_t offset, const std::u16string& mot) const {
  const auto& e = dico_.entrees;
  // Ten fixed bytes plus at least one 4-byte item, so the reads at +0 and +4 below need no test of
  // their own.
  if (std::uint64_t(offset) + 14 > e.size())
    throw ErreurDicoUsagerDisque(dico_.chemin_, "entrée hors de la zone des entrées");
  EntreeUsager r;
  r.mot = kdt::ChaineN(mot);
  r.offset = offset;
  r.valeur = Lis32(&e[offset]);
  // The low four bits of this byte are ignored: 0x73 gives index 7, category 151, a verb.
  const unsigned index = e[offset + 4] >> 4;
  r.categorie = kCategoriesEntree[index];
  if (index == 8) {
    // Trait 461 carried as an item of kind 11: an adverb when its value is 1.
    for (std::uint64_t p = std::uint64_t(offset) + 10; p + 4 <= e.size(); p += 4) {
      const Cellule item = LisCellule(&e[p]);
      if (item.c == 0) break;
      if (item.c == 11) r.adverbe = item.index == 1;
    }
    if (r.adverbe) r.categorie = 35;
  }
  if (r.categorie == 151) {
    // The reading is built on the infinitive, so it replaces the word spelled by the trie; a verb
    // without one keeps the trie's word.
    const kdt::ChaineN infinitif = dico_.DonneAttributEntree(offset, 2927);
    if (!infinitif.EstVide()) r.mot = infinitif;
  }
  return r;
}

ResultatConversionDicoPerso ConvertisDicoPersoAncien(const kdt::UniChemin& chemin,
                                                     rdico::DicoPersoFichier& destination) {
  DicoUsagerDisque dico;
  dico.Ouvre(nullptr, chemin);
  if (dico.formatRefuse) throw ErreurDicoUsagerDisque(chemin.Texte(), "version du format non prise en charge");
  if (dico.etatFichier != 2) throw ErreurDicoUsagerDisque(chemin.Texte(), "fichier absent ou illisible");
  const std::vector<EntreeUsager> lues = Niveau12DeTRIE(dico).CreeMots();
  // The text is complete before the importer is made, so an entry that proves damaged while being
  // written raises with no word added.
  const kdt::ChaineN texte = TexteEchangeDesEntrees(dico, lues);
  dico.Ferme();
  rdico::ImportExportationDicoPerso import(nullptr, destination);
  import.MetsLangueDefaut(kLangueFrancais);
  const rdico::ResultatImportDicoPerso i = import.ImporteChaine(texte, 0);
  return {i.importes, i.refuses};
}

// `no` is a byte offset, not a rank. The span runs to the end of the area, not of the record, so
// its size says nothing about the entry's length.
std::span<const std::uint8_t> SourceDicoUsagerDisque::DonneEnregistrement(std::int32_t no) const {
  const auto& e = dico_.entrees;
  if (no < 0 || static_cast<std::size_t>(no) >= e.size()) return {};
  return std::span<const std::uint8_t>(e).subspan(static_cast<std::size_t>(no));
}

kdt::ChaineN SourceDicoUsagerDisque::DonneGraphie(std::int32_t no, std::uint16_t code) const {
  return no < 0 ? kdt::ChaineN() : dico_.DonneAttributEntree(static_cast<std::uint32_t>(no), code);
}

void FichierChaineN::Ecris(std::string_view texte) { texte_ += kdt::Utf8VersUtf16(texte); }

std::unique_ptr<Mot> CreeLecturePourEntree(const EntreeUsager& e) {
  const auto no = static_cast<std::int32_t>(e.offset);
  if (e.categorie == 151) {
    // The value comes from the file, so it is compared before being narrowed to a byte: 257 would
    // otherwise pass for model 1.
    const auto modele = static_cast<std::uint8_t>(
        e.valeur < static_cast<std::uint32_t>(kNbModelesConjugaison) ? e.valeur : kAucunModeleConjugaison);
    auto* lexie = new LexieUVerbe(modele);
    lexie->MetsNoEnregistrement(no);
    lexie->InitialiseDepuisForme(nullptr, e.mot, 151, nullptr);
    auto m = std::make_unique<Mot_Verbe>();
    m->Initialise(0, 1, e.mot, e.mot, 0, lexie);
    return m;
  }
  auto* lexie = new LexieU;
  lexie->MetsNoEnregistrement(no);
  lexie->MetsClasseMorpho(e.valeur);
  lexie->InitialiseDepuisForme(nullptr, e.mot, e.categorie, nullptr);
  auto m = std::make_unique<Mot_AvecMorpho>();
  m->Initialise(0, 1, e.mot, e.mot, 0, lexie);
  return m;
}

kdt::ChaineN TexteEchangeDesEntrees(const DicoUsagerDisque& dico, const std::vector<EntreeUsager>& entrees) {
  // The lexemes read the store installed for the process: this file's for
  // the time of the writing, then the previous one again.
  struct Installee {
    std::shared_ptr<const SourceDicoUsager> avant = DonneSourceDicoUsager();
    ~Installee() { InstalleSourceDicoUsager(avant); }
  } garde;
  // Has to follow `garde`, which captures the previous store when it is made. Its destructor
  // restores that store even when an entry throws, so the process is not left with one that refers
  // to `dico`.
  InstalleSourceDicoUsager(std::make_shared<SourceDicoUsagerDisque>(dico));
  FichierChaineN flux;
  for (const EntreeUsager& e : entrees) {
    CreeLecturePourEntree(e)->EcrisLigneEchange(flux);
    flux.Ecris(u'\n');
  }
  return flux.Chaine();
}

bool Dico::RestaureSauvegarde(const ContextePerso*, bool premiereFois, const kdt::UniChemin& source) const {
  namespace fs = std::filesystem;
  const fs::path fichier(source.Texte());
  std::error_code e;
  fs::path meilleure;
  fs::file_time_type date{};
  for (int i = 0; i <= 9; ++i) {
    char suffixe[32];
    std::snprintf(suffixe, sizeof suffixe, kSuffixeDicoUSauvRonde, i);
    const fs::path candidate = fichier.string() + suffixe;
    if (!fs::is_regular_file(candidate, e)) continue;
    const fs::file_time_type d = fs::last_write_time(candidate, e);
    if (e) continue;
    if (meilleure.empty() || d > date) {
      meilleure = candidate;
      date = d;
    }
  }
  // Later rounds skip the copy, since the source is then a restored backup and would replace the
  // original damaged file. The old copy is removed first because copy_file fails on an existing
  // target.
  if (premiereFois && fs::exists(fichier, e)) {
    const fs::path corrompu = fichier.string() + kSuffixeDicoUCorrompu;
    fs::remove(corrompu, e);
    fs::copy_file(fichier, corrompu, e);
  }
  // Deleting also lets the caller's loop end: with no backup left, the source no longer exists.
  fs::remove(fichier, e);
  if (meilleure.empty()) return false;
  fs::copy_file(meilleure, fichier, e);
  fs::remove(meilleure, e);
  return true;
}

ResultatConversionDicoPerso Dico::ConvertisDicoPerso(const ContextePerso* contexte, const kdt::UniChemin& source,
                                                     const kdt::UniChemin& destination) const {
  ResultatConversionDicoPerso r;
  if (contexte && !PreferencesPerso(&contexte->DonneSourcePrefs()).ConvertitAnciensDicosPerso()) return r;
  rdico::DicoPersoFichier dico(std::make_shared<rdico::CreationInfoFormeCanoniqueDicoPersoFR>());
  kdt::ChaineN message;
  if (!dico.Nouveau(destination, kdt::ChaineN(std::filesystem::path(destination.Texte()).filename().string()), message))
    throw rdico::ErreurDicoPerso(kdt::ChaineN(destination.Texte()), message);
  std::error_code e;
  // Each failed reading consumes the file and one backup: at most eleven readings.
  for (bool premiereFois = true; std::filesystem::exists(source.Texte(), e); premiereFois = false) {
    try {
      // This trial load singles out a later format. ConvertisDicoPersoAncien raises the same
      // exception type for it as for damage, and the handler below would then delete an intact
      // file.
      DicoUsagerDisque essai;
      essai.Ouvre(nullptr, source);
      if (essai.formatRefuse) break;  // a later format: left alone, not a damage
      essai.Ferme();
      r = ConvertisDicoPersoAncien(source, dico);
      break;
    } catch (const ErreurDicoUsagerDisque&) {
      RestaureSauvegarde(contexte, premiereFois, source);
    }
  }
  dico.Enregistre(destination);
  return r;
}
