/*
 * Reads a user dictionary entry's record and turns it into attributes, inflected spellings, an
 * export line and XML. CollecteAttributs has to run first: it loads the semantic flags, the note
 * number and the casing code into the lexeme, and the comment, form test, XML and export methods
 * then use those fields. Spellings come from the word's own four forms when it has them, otherwise
 * from its gender and number classes, with stored spellings for irregular cases. Record access
 * goes through one process-wide source guarded by a mutex, and with no source installed the
 * readers answer kind 0, no attributes or empty text. Verb lexemes reuse this work and add their
 * conjugation model.
 */
#include "mots/lexie_usager.h"

#include <atomic>
#include <mutex>

#include "constantes/modeles_conjugaison_constantes.h"
#include "mots/feminin_pluriel.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"

namespace {

// Guards sourceCourante alone; it is held just for the pointer swap or copy, not while records are
// read.
std::mutex mutexSource;
// Null until a source is installed, so callers test the pointer they get.
std::shared_ptr<const SourceDicoUsager> sourceCourante;

struct GenreEntree {
  const char* nom;
  typCateg categorie;
};
// Indexed by the kind number 0 to 9. Kinds 0 and 9 have an empty name and category 0. Categories
// are not unique (kinds 5 and 6 share 68, kinds 2 and 8 share 35), so a kind cannot be recovered
// from its category.
constexpr GenreEntree kGenres[10] = {{"", 0},    {"Adj", 51},      {"Adv", 35},    {"Interj", 1},          {"Nom", 45},
                                     {"NP", 68}, {"Acronyme", 68}, {"Verbe", 151}, {"LocutionLatine", 35}, {"", 0}};

// A record as the lexeme reads it; every read is checked against its size, so
// a damaged or short record reads as zeros past its end.
class Enregistrement {
 public:
  explicit Enregistrement(std::span<const std::uint8_t> octets) : octets_(octets) {}
  std::uint8_t Octet(std::size_t i) const { return i < octets_.size() ? octets_[i] : 0; }
  // Low byte first: bytes 34 12 (hex) read as 0x1234. If the record ends between the two, the high
  // byte counts as zero.
  std::uint16_t Mot16(std::size_t i) const { return static_cast<std::uint16_t>(Octet(i) | (Octet(i + 1) << 8)); }
  std::size_t Taille() const { return octets_.size(); }

 private:
  // A view without ownership: the source that gave the bytes must be kept alive as long as this
  // object is used.
  std::span<const std::uint8_t> octets_;
};

// Attribute of an item code; 0 for item code 12 (the not-for-analysis flag).
std::uint16_t AttributDeCodeItem(std::uint8_t code) {
  // Indexed by item code. A code above 12 is answered as 2927, which makes CollecteAttributs stop
  // after it, so the bytes behind an unknown code are not read as items.
  static const std::uint16_t kAttributs[13] = {0, 9, 10, 11, 12, 2927, 2899, 437, 450, 451, 2739, 461, 0};
  return code <= 12 ? kAttributs[code] : 2927;
}

// A null list means the caller wants attributes but no names. The "+" goes in only when something
// is already there: "Personne" then "Fonction" gives "Personne+Fonction".
void AjouteNom(kdt::ChaineN* noms, const char* nom) {
  if (!noms) return;
  if (!noms->EstVide()) noms->AjouteFin(u'+');
  *noms += kdt::ChaineN(nom);
}

// Inverse of Decoupe: variants are put back with "/" between them, and an empty list gives an
// empty text.
kdt::ChaineN Joins(const std::vector<kdt::ChaineN>& parties) {
  kdt::ChaineN t("");
  for (std::size_t i = 0; i < parties.size(); ++i) {
    if (i) t.AjouteFin(u'/');
    t += parties[i];
  }
  return t;
}

// Empty parts are kept: "a//b" gives "a", "" and "b", and an empty text gives one empty part. The
// result therefore has at least one element, and callers that cannot use empty parts must skip
// them.
std::vector<kdt::ChaineN> Decoupe(const kdt::ChaineN& texte) {
  std::vector<kdt::ChaineN> parties;
  std::u16string courant;
  for (char16_t c : texte.U16()) {
    if (c == u'/') {
      parties.emplace_back(courant);
      courant.clear();
    } else {
      courant.push_back(c);
    }
  }
  parties.emplace_back(courant);
  return parties;
}

}  // namespace

void InstalleSourceDicoUsager(std::shared_ptr<const SourceDicoUsager> source) {
  std::lock_guard<std::mutex> verrou(mutexSource);
  // If this drops the last reference to the previous source, its destructor runs while the mutex
  // is held, so that destructor must not call either of these two functions.
  sourceCourante = std::move(source);
}

std::shared_ptr<const SourceDicoUsager> DonneSourceDicoUsager() {
  std::lock_guard<std::mutex> verrou(mutexSource);
  // The caller gets its own shared reference, so the source stays alive while it reads records
  // even if another thread installs a new one.
  return sourceCourante;
}

const char* NomGenreEntreeUsager(unsigned genre) { return genre < 10 ? kGenres[genre].nom : ""; }
typCateg CategorieGenreEntreeUsager(unsigned genre) { return genre < 10 ? kGenres[genre].categorie : 0; }

// ---- LexieU ------------------------------------------------------------------

LexieU::LexieU() {
  MetsDrapeau(5, true);
  classeForme_ = 0;
}

const kdt::ChaineN& LexieU::IdentDico() const {
  static const kdt::ChaineN kIdent("DicoUsager");
  return kIdent;
}

unsigned LexieU::GenreEntree() const {
  auto source = DonneSourceDicoUsager();
  if (!source) return 0;
  // The kind is the high half of byte 4, and CollecteAttributs takes the casing code from bits 1
  // to 3 of the same byte. For 0x52 the kind is 5 and the casing code is 1.
  const unsigned genre = Enregistrement(source->DonneEnregistrement(noEnregistrement_)).Octet(4) >> 4;
  return genre <= 9 ? genre : 0;
}

// The same flag bit means different things from one kind to another: bit 1 is "Langue" for kind 1,
// "Temps" for kind 2 and "Personne" for kind 4. The flags come from drapeauxSemantiques_, not from
// the record, so that field must be loaded before the call.
void LexieU::CollecteAttributsSemantiques(CollecteurAttributs& c, unsigned genre, kdt::ChaineN* noms) {
  const std::uint16_t d = drapeauxSemantiques_;
  auto bit = [d](unsigned n) { return (d >> n) & 1; };
  auto simple = [&c](std::uint16_t code) { c.AjouteAttribut(code, ValeurAttribut::Entier(1)); };
  auto compose = [&c](std::uint16_t code2, std::uint16_t code1 = 0) {
    c.AjouteAttributCompose(DescripteurDeClasse(code2, code1));
  };
  // This replaces whatever the list held; later names are appended to it, as in
  // "NePasUtiliserPourAnalyse+Animal".
  if (nePasUtiliserPourAnalyse_ && noms) *noms = kdt::ChaineN("NePasUtiliserPourAnalyse");
  switch (genre) {
    case 1:
      if (bit(0)) simple(1229);
      if (bit(2)) {
        compose(1641);
        AjouteNom(noms, "Habitant");
        // Bit 1 counts only beneath bit 2; alone it adds nothing for this kind.
        if (bit(1)) {
          compose(1668);
          AjouteNom(noms, "Langue");
        }
      }
      simple(2510);
      simple(2512);
      break;
    case 2:
      if (bit(3)) {
        simple(1037);
        AjouteNom(noms, "Maniere");
      }
      if (bit(1)) {
        compose(1862);
        AjouteNom(noms, "Temps");
      }
      if (bit(2)) {
        compose(1677);
        AjouteNom(noms, "Lieu");
      }
      if (bit(0)) simple(1229);
      break;
    case 3:
      if (bit(3)) AjouteNom(noms, "Sensation");
      if (bit(1)) AjouteNom(noms, "Bruit");
      if (bit(2)) AjouteNom(noms, "Message");
      if (bit(0)) simple(1229);
      simple(1098);
      break;
    case 4:
      if (bit(2)) {
        compose(1466);
        AjouteNom(noms, "Animal");
      }
      if (bit(0)) simple(1229);
      if (bit(1)) {
        compose(1645);
        AjouteNom(noms, "Personne");
        if (bit(4)) {
          simple(372);
          AjouteNom(noms, "Fonction");
        }
      }
      if (bit(5)) {
        compose(1511);
        AjouteNom(noms, "Chose");
        if (bit(3)) {
          simple(1069);
          AjouteNom(noms, "Entite");
        }
      }
      break;
    case 5:
      if (bit(0)) simple(1229);
      // The main sorts of a proper noun exclude one another and the first match wins, in the order
      // of bits 10, 1, 2, 4, 5, 11, 3. Flags 0x0006 (bits 1 and 2) give "Prenom" and not "Lieu".
      // Reordering the branches changes the result for entries with several bits set.
      if (bit(10)) {
        compose(1726);
        AjouteNom(noms, "Famille");
        compose(1645);
      } else if (bit(1)) {
        compose(1783);
        AjouteNom(noms, "Prenom");
        compose(1645);
      } else if (bit(2)) {
        compose(1645, 581);
        AjouteNom(noms, "Lieu");
        // Unlike the main sorts, the kinds of place can add up: with bits 2, 8 and 6 set the names
        // are "Lieu+Ville+Ile".
        if (bit(8)) {
          compose(1524);
          AjouteNom(noms, "Ville");
        }
        if (bit(6)) {
          compose(1647);
          AjouteNom(noms, "Ile");
        }
        if (bit(12)) {
          compose(1677);
          AjouteNom(noms, "VoieDeCirculation");
        }
        if (bit(7)) {
          compose(1811);
          AjouteNom(noms, "Region");
        }
        // A place with none of the four finer bits still gets 1677; bit 12 is in the test because
        // its branch has already added it.
        if (!bit(8) && !bit(6) && !bit(12) && !bit(7)) compose(1677);
      } else if (bit(4)) {
        compose(1532);
        AjouteNom(noms, "Compagnie");
        compose(1692);
      } else if (bit(5)) {
        compose(1692);
        AjouteNom(noms, "Marque");
      } else if (bit(11)) {
        // An entry of no definite sort receives the compound attributes of several sorts at once,
        // and no name is put in the list.
        for (std::uint16_t code : {1532, 1692, 1783, 1726, 1524, 1811, 1647, 1645, 1511}) compose(code);
      } else if (bit(3)) {
        compose(1641);
        AjouteNom(noms, "Habitant");
        if (bit(9)) {
          compose(1668);
          AjouteNom(noms, "Langue");
        }
      }
      break;
    case 6:
      if (bit(1)) {
        compose(1645);
        AjouteNom(noms, "Personne");
        // Bit 4 has two readings here. With bit 1 it refines a person (0x12 gives
        // "Personne+FonctionSociale"); without bits 1 and 5 it marks a company (0x10 gives
        // "Compagnie"). That is why bit 1 is tested first.
        if (bit(4)) {
          simple(372);
          AjouteNom(noms, "FonctionSociale");
          compose(1645);
        }
      } else if (bit(5)) {
        compose(1511);
        AjouteNom(noms, "Chose");
        if (bit(3)) {
          simple(1069);
          AjouteNom(noms, "NonComptable");
        }
      } else if (bit(4)) {
        compose(1532);
        AjouteNom(noms, "Compagnie");
        compose(1692);
      }
      break;
    case 7:
      simple(2681);
      break;
    case 8: {
      // The value only chooses the name; the three attributes below are added whatever it is.
      const std::int32_t v = ValeurEntiereAttribut(461);
      if (v == 0) AjouteNom(noms, "Adjectif");
      if (v == 1) AjouteNom(noms, "Adverbe");
      simple(1037);
      compose(1862);
      compose(1677);
      break;
    }
    default:
      break;
  }
}

// Besides filling the collector, this loads the lexeme's own fields from the record. Without a
// source it returns at once and leaves those fields as they were.
void LexieU::CollecteAttributs(const ContextePerso*, CollecteurAttributs& collecteur) {
  auto source = DonneSourceDicoUsager();
  if (!source) return;
  const Enregistrement e(source->DonneEnregistrement(noEnregistrement_));
  // A 24-bit number with its high byte first and the other two in low-high order: bytes 01 02 03
  // give 0x010302. Zero means the entry has no note.
  noNote_ = (std::uint32_t(e.Octet(5)) << 16) | e.Mot16(6);
  drapeauxSemantiques_ = e.Mot16(8);
  MetsCodeCasseBas((e.Octet(4) >> 1) & 7);
  unsigned genre = e.Octet(4) >> 4;
  // Must come after the flags are loaded above, since the method reads them from the field. The
  // null list asks for attributes without names.
  CollecteAttributsSemantiques(collecteur, genre <= 9 ? genre : 0, nullptr);
  // Items of four bytes from byte 10, up to an item code 0 or the end of the
  // record (a damaged record without its end item stops there).
  for (std::size_t o = 10; o + 4 <= e.Taille(); o += 4) {
    const std::uint8_t code = e.Octet(o);
    if (code == 0) break;
    if (code == 12) {
      // Code 12 only sets the lexeme's flag and adds no attribute; the items after it are still
      // read.
      nePasUtiliserPourAnalyse_ = true;
      continue;
    }
    const std::uint16_t attribut = AttributDeCodeItem(code);
    // Item code 6 maps to 2899, which is left out of the collector without ending the list.
    if (attribut == 2899) continue;
    collecteur.AjouteAttribut(attribut, ValeurAttribut::Entier(1));
    // 2927 is added and then closes the list, whether it came from code 5 or from a code above 12.
    if (attribut == 2927) break;
  }
}

void LexieU::CopieUsagerDans(LexieU& copie) const {
  // Assigning the whole base copies each field of ChampsLexieU, so a field added there needs no
  // change here. A field declared in LexieU itself would not be copied.
  static_cast<ChampsLexieU&>(copie) = static_cast<const ChampsLexieU&>(*this);
}

Lexie* LexieU::Clone(RelaisAnalex* analex, bool effaceBits01) const {
  auto* copie = new LexieU;
  // CopieDans handles the general lexeme part; the user fields are copied separately by the next
  // call, and a clone without it would keep their default values.
  CopieDans(*copie, analex, effaceBits01);
  CopieUsagerDans(*copie);
  return copie;
}

// The mask 0x30 is bits 4 and 5, and either is enough. Only the bits count, not the priority used
// for the attributes: flags 0x0012 pass although bit 1 makes the entry a "Prenom" for kind 5.
bool LexieU::TesteForme() const { return categorie_ == 68 && (drapeauxSemantiques_ & 0x30); }

kdt::ChaineN LexieU::DonneCommentaire() const {
  auto source = DonneSourceDicoUsager();
  // The note number is known only after CollecteAttributs; before that it is 0 and the comment is
  // empty.
  if (noNote_ == 0 || !source) return kdt::ChaineN("");
  std::u16string note = source->DonneNote(noNote_).U16();
  if (note.empty()) return kdt::ChaineN("");
  // A note that already starts with the lozenge is left alone, so the mark is not doubled.
  if (note[0] != u'\u25CA') note = u"\u25CA " + note;
  for (char16_t& c : note)
    if (c == u'\n') c = u'\r';
  // Runs of spaces shrink to one and trailing spaces go: "a  b " becomes "a b". Carriage returns
  // are kept, and a space right after one is kept too.
  std::u16string propre;
  for (char16_t c : note)
    if (!(c == u' ' && !propre.empty() && propre.back() == u' ')) propre.push_back(c);
  while (!propre.empty() && propre.back() == u' ') propre.pop_back();
  return kdt::ChaineN(propre);
}

// Works from the category rather than the entry's kind, and reads the flags already loaded in the
// lexeme. The text is appended to xml.
void LexieU::EcritAttributsXML(typCateg categorie, std::string& xml) const {
  const std::uint16_t d = drapeauxSemantiques_;
  auto bit = [d](unsigned n) { return (d >> n) & 1; };
  std::string lignes;
  auto element = [&lignes](const char* nom) { lignes += std::string("    <") + nom + "/>\n"; };
  switch (categorie) {
    case 1:
      if (bit(3)) element("sensation");
      if (bit(1)) element("bruit");
      if (bit(2)) element("message");
      break;
    case 35:
      if (bit(3)) element("maniere");
      if (bit(1)) element("temps");
      if (bit(2)) element("lieu");
      break;
    case 45:
      if (bit(2)) element("animal");
      if (bit(1)) {
        element("personne");
        if (bit(4)) element("fonction");
      }
      if (bit(5)) {
        element("chose");
        if (bit(3)) element("entite");
      }
      break;
    case 51:
      if (bit(2)) {
        element("habitant");
        if (bit(1)) element("langue");
      }
      break;
    case 68:
      // Same order of precedence as kind 5 in CollecteAttributsSemantiques; the two chains must
      // stay in step for the XML and the attributes to agree.
      if (bit(10))
        element("famille");
      else if (bit(1))
        element("prenom");
      else if (bit(2)) {
        element("lieu");
        if (bit(8)) element("ville");
        if (bit(6)) element("ile");
        if (bit(7)) element("region");
      } else if (bit(4))
        element("compagnie");
      else if (bit(5))
        element("marque");
      else if (bit(11))
        element("autre");
      else if (bit(3)) {
        element("habitant");
        if (bit(9)) element("langue");
      }
      break;
    default:
      break;
  }
  // The enclosing element is written only when at least one flag produced a line, so an entry
  // without flags adds nothing.
  if (!lignes.empty()) xml += "  <attributs>\n" + lignes + "  </attributs>\n";
}

kdt::ChaineN LexieU::GraphieStockee(std::uint16_t code) const {
  auto source = DonneSourceDicoUsager();
  kdt::ChaineN g = source ? source->DonneGraphie(noEnregistrement_, code) : kdt::ChaineN();
  // An absent spelling is returned empty, without the prefix. Callers rely on this:
  // CalculeFormeCanonique tests for an empty text to decide on its fallback.
  if (g.EstVide()) return g;
  return troisiemeTexte_ + g;
}

// Derives the classes from which slots are filled. With only slots 0 and 1 filled, the word is
// masculine without feminine and has both numbers. An axis with both sides filled, or neither,
// gets the ordinary class, so four empty spellings also end with the two ordinary classes.
void LexieU::MetsFormesGenreNombre(const std::array<kdt::ChaineN, 4>& formes) {
  formesGenreNombre_ = formes;
  avecFormesGenreNombre_ = true;
  const bool masculin = !formes[0].EstVide() || !formes[1].EstVide();
  const bool feminin = !formes[2].EstVide() || !formes[3].EstVide();
  const bool singulier = !formes[0].EstVide() || !formes[2].EstVide();
  const bool pluriel = !formes[1].EstVide() || !formes[3].EstVide();
  const unsigned genre = masculin && !feminin   ? kClasseFemininSansFeminin
                         : feminin && !masculin ? kClasseFemininSansMasculin
                                                : kClasseFemininE;
  const unsigned nombre = singulier && !pluriel   ? kClassePlurielSingulierSeul
                          : pluriel && !singulier ? kClassePlurielSansSingulier
                                                  : kClassePlurielS;
  // Packed as ClasseNombre and ClasseGenre unpack it: number in bits 0 to 3, gender from bit 4.
  // The value 0x161 reads back as number 1 and gender 22. A class set earlier by MetsClasseMorpho
  // is overwritten.
  classeMorpho_ = nombre | (genre << 4);
}

// The codes are 5 and 6 for masculine singular and plural, 9 and 10 for feminine singular and
// plural, 12 for the canonical form and 15 for the plural of the text in entree. An empty answer
// means the word lacks that form. The flag recasser is only ever raised here, when the spelling
// was formed or stored and the caller must apply the casing again.
kdt::ChaineN LexieU::GraphiePourCode(const ContextePerso* contexte, bool drapeau, std::uint8_t code,
                                     std::uint16_t options, const kdt::ChaineN& entree, bool& recasser) {
  // The word's own spellings win over the class rules, even when the slot is empty. They return
  // without raising recasser, so their casing is kept. Codes other than these four go on to the
  // class rules.
  if (avecFormesGenreNombre_) {
    switch (code) {
      case 5:
        return formesGenreNombre_[0];
      case 6:
        return formesGenreNombre_[1];
      case 9:
        return formesGenreNombre_[2];
      case 10:
        return formesGenreNombre_[3];
      default:
        break;
    }
  }
  const unsigned g = ClasseGenre(), n = ClasseNombre();
  // The canonical form, computed when it is not yet (an empty field would
  // answer an empty spelling).
  const kdt::ChaineN canonique = DonneFormeCanonique(contexte);
  auto formation = [&](int k) {
    kdt::ChaineN forme;
    DonneFormeGenreNombre(DonneTexte(contexte), forme, k, static_cast<int>(g), static_cast<int>(n), kdt::ChaineN());
    recasser = true;
    return forme;
  };
  auto stockee = [&](std::uint16_t c) {
    recasser = true;
    return GraphieStockee(c);
  };
  switch (code) {
    case 5:
      return EstFemininSeulement() || EstPlurielSeulement() ? kdt::ChaineN() : canonique;
    case 6:
      if (EstFemininSeulement() || EstSingulierSeulement()) return kdt::ChaineN();
      // With number class 3 or 6 the plural is the canonical form itself.
      if (n == 3 || n == 6) return canonique;
      if (n <= 2) return formation(kFormeMasculinPluriel);
      // Reached for number classes above 3 other than 4 and 6: a stored spelling is preferred,
      // item 10 before item 12, and a plural-only word falls back on its canonical form.
      if (ATrait(10)) return stockee(10);
      if (ATrait(12)) return stockee(12);
      return n == 5 ? canonique : kdt::ChaineN();
    case 9:
      if (EstMasculinSeulement() || EstPlurielSeulement()) return kdt::ChaineN();
      if (drapeau && categorie_ == 133) return kdt::ChaineN();
      // For gender classes 22 (feminine only) and 23 the canonical form already serves as the
      // feminine.
      if (g == 22 || g == 23) return canonique;
      if (g <= 20) return formation(kFormeFemininSingulier);
      if ((options & 0x400) && (options & 0x1)) return stockee(18);
      return g == 24 ? stockee(9) : kdt::ChaineN();
    case 10: {
      if (EstMasculinSeulement() || EstSingulierSeulement()) return kdt::ChaineN();
      if (n >= 4) {
        if (ATrait(11)) return stockee(11);
        if (ATrait(10)) return stockee(10);
      }
      // Plural-only words must be settled here, because the general path below starts from code 9,
      // which answers empty for them. The form built as a feminine singular is used as the plural.
      if (n == 5) {
        if (ATrait(9)) return stockee(9);
        return g <= 20 ? formation(kFormeFemininSingulier) : canonique;
      }
      bool sansObjet = false;
      // The feminine plural is built from the feminine singular: the variants separated by "/" are
      // pluralised one by one through code 15 and joined again. The local flag absorbs what the
      // inner calls report, since recasser is raised below in any case.
      kdt::ChaineN feminin = GraphiePourCode(contexte, drapeau, 9, options, entree, sansObjet);
      std::vector<kdt::ChaineN> pluriels;
      for (const kdt::ChaineN& partie : Decoupe(feminin)) {
        if (partie.EstVide()) continue;
        pluriels.push_back(GraphiePourCode(contexte, drapeau, 15, options, partie, sansObjet));
      }
      recasser = true;
      return pluriels.empty() ? kdt::ChaineN() : Joins(pluriels);
    }
    case 12:
      return canonique;
    case 15: {
      // Works on a copy of the caller's text, not on the lexeme's canonical form. With number
      // class 2, "chat" becomes "chats"; class 6 returns the text unchanged.
      kdt::ChaineN t = entree;
      if (n == 6) return t;
      if (n == 2) return t.AjouteFin(u's');
      if (n == 1 && g == 22) return t.AjouteFin(u'x');
      FormeFlechieSimple(14, t);
      recasser = true;
      return t;
    }
    default:
      return kdt::ChaineN();
  }
}

// The parameter sortie is input as well as output: for flexion code 15 it holds the text to put in
// the plural. It is overwritten in either case, with an empty text when the category is not one of
// the nominal ones.
void LexieU::DonneGraphiesGenreNombre(const ContextePerso* contexte, bool drapeau, std::uint8_t genre,
                                      std::uint8_t nombre, std::uint8_t codeFlexion, std::uint16_t options,
                                      kdt::ChaineN& sortie, std::vector<kdt::ChaineN>*) {
  const typCateg c = categorie_;
  const bool nominale = c == 45 || c == 51 || c == 68 || c == 42 || c == 43 || c == 208 || c == 726 || c == 727;
  if (!nominale) {
    sortie = kdt::ChaineN();
    return;
  }
  // Two option bits are exchanged for others before the spelling is looked up: 0x840 becomes
  // 0x1004.
  if (options & 0x800) options = static_cast<std::uint16_t>((options & ~0x800) | 0x4);
  if (options & 0x40) options = static_cast<std::uint16_t>((options & ~0x40) | 0x1000);
  // Gender or number 0 or 3 is treated as 1, that is, masculine or singular.
  const int g = (genre == 0 || genre == 3) ? 1 : genre, n = (nombre == 0 || nombre == 3) ? 1 : nombre;
  // An explicit flexion code takes precedence. Otherwise feminine (2) singular (1) gives 4 * 2 + 1
  // = 9, and masculine plural gives 6, matching the codes of GraphiePourCode.
  const std::uint8_t code = codeFlexion ? codeFlexion : static_cast<std::uint8_t>(4 * g + n);
  bool recasser = false;
  kdt::ChaineN resultat = GraphiePourCode(contexte, drapeau, code, options, sortie, recasser);
  if (EstDrapeau4() && !resultat.EstVide()) resultat.Minusculise();
  // Casing is applied to the variants separately: with code 6, "roux/rouge" becomes "Roux/Rouge".
  // Code 2 puts them in capitals, and other codes leave them as they are. A lexeme with flag 4 set
  // was put in lower case just above and skips this step.
  if (recasser && !resultat.EstVide() && !EstDrapeau4() && DonneCodeCasseBas() != 1) {
    std::vector<kdt::ChaineN> parties = Decoupe(resultat);
    for (kdt::ChaineN& p : parties)
      if (DonneCodeCasseBas() == 2)
        p.Majusculise();
      else if (DonneCodeCasseBas() == 6)
        p.MajusculisePremiereLettre();
    resultat = Joins(parties);
  }
  sortie = resultat;
}

void LexieU::EcritFormes(std::string& ligne, const ContextePerso* contexte) {
  const bool nominale = categorie_ == 45 || categorie_ == 51 || categorie_ == 68;
  for (std::uint8_t genre : {1, 2})
    for (std::uint8_t nombre : {1, 2}) {
      // The tab is written before the category test, so a non-nominal entry still yields four
      // empty fields and the later columns keep their place.
      ligne += '\t';
      if (!nominale) continue;
      kdt::ChaineN g;
      DonneGraphiesGenreNombre(contexte, false, genre, nombre, 0, 0x400, g, nullptr);
      ligne += g.PreteUTF8();
    }
}

// Appends eight tab-separated fields to the line: canonical form, kind name, four inflected forms,
// semantic names and note. A null line does nothing, and a null word means a null context. The
// names and the note depend on fields that CollecteAttributs has loaded.
void LexieU::Complete(std::string* ligne, Mot* mot) {
  if (!ligne) return;
  const ContextePerso* contexte = mot ? mot->DonneContextePerso() : nullptr;
  const unsigned genre = GenreEntree();
  *ligne += DonneFormeCanonique(contexte).PreteUTF8();
  *ligne += '\t';
  *ligne += NomGenreEntreeUsager(genre);
  EcritFormes(*ligne, contexte);
  *ligne += '\t';
  kdt::ChaineN noms("");
  {
    // Only the names are wanted, so the attributes go to a throwaway lexeme instead of being added
    // to this one. It is declared before the collector built on it, and so outlives it.
    Lexie jetable;
    CollecteurAttributs rebut(nullptr, jetable);
    CollecteAttributsSemantiques(rebut, genre, &noms);
  }
  *ligne += noms.PreteUTF8();
  *ligne += '\t';
  const std::u16string note = DonneCommentaire().U16();
  std::u16string echappee;
  // Tabs and line ends would break the one-line, tab-separated layout, so they are written as a
  // backslash and a letter. Backslashes are doubled so that text already containing such a pair
  // stays distinguishable.
  for (std::size_t i = 0; i < note.size(); ++i) {
    const char16_t c = note[i];
    if (c == u'\\')
      echappee += u"\\\\";
    else if (c == u'\t')
      echappee += u"\\t";
    else if (c == u'\r' || c == u'\n') {
      echappee += u"\\r";
      if (c == u'\r' && i + 1 < note.size() && note[i + 1] == u'\n') ++i;
    } else
      echappee.push_back(c);
  }
  *ligne += kdt::ChaineN(echappee).PreteUTF8();
}

// ---- LexieUVerbe -----------------------------------------------------------------

void LexieUVerbe::DonneGraphiesGenreNombre(const ContextePerso*, bool, std::uint8_t, std::uint8_t, std::uint8_t,
                                           std::uint16_t, kdt::ChaineN& sortie, std::vector<kdt::ChaineN>*) {
  sortie = kdt::ChaineN();  // a verb has no gender-number spellings
}

void LexieUVerbe::CollecteAttributs(const ContextePerso* contexte, CollecteurAttributs& collecteur) {
  // The model verb's attributes 1273 and 2678 come first.
  std::unique_ptr<Mot> modele(CopieMotFixe(DonneCodeModeleConjugaison(noModeleConjugaison_), analex_));
  // A missing model word or lexeme only skips these two attributes; the entry's own are still
  // collected below.
  if (modele && modele->DonneLexie())
    for (std::uint16_t code : {1273, 2678}) {
      ValeurAttribut v;
      // The model's value is passed on as it is, unlike the record's items, which are added with
      // the value 1.
      if (modele->DonneLexie()->TrouveAttribut(code, &v)) collecteur.AjouteAttribut(code, v);
    }
  LexieU::CollecteAttributs(contexte, collecteur);
}

Lexie* LexieUVerbe::Clone(RelaisAnalex* analex, bool effaceBits01) const {
  // The model number goes through the constructor because it is not part of ChampsLexieU, so
  // CopieUsagerDans would not carry it over.
  auto* copie = new LexieUVerbe(noModeleConjugaison_);
  CopieDans(*copie, analex, effaceBits01);
  CopieVerbeDans(*copie);
  CopieUsagerDans(*copie);
  return copie;
}

void LexieUVerbe::CalculeFormeCanonique(int) {
  // A spelling stored under 2927 takes precedence; the canonical form is computed only when there
  // is none. The mode argument has no effect.
  kdt::ChaineN forme = GraphieStockee(2927);
  if (forme.EstVide())
    CalculeFormeAffichee(0);
  else
    MetsFormeCanonique(forme);
}

bool LexieUVerbe::DonneNoModeleConjugaison(std::int32_t& numero) {
  numero = noModeleConjugaison_;
  return true;
}

// The conjugation model's name takes the first of the four form fields and the other three stay
// empty. The tab count must match LexieU::EcritFormes, or the columns that Complete writes next
// would shift.
void LexieUVerbe::EcritFormes(std::string& ligne, const ContextePerso*) {
  ligne += '\t';
  ligne += DonneNomModele(noModeleConjugaison_).PreteUTF8();
  ligne += "\t\t\t";
}

// ---- LexieVerbePerso -----------------------------------------------------------------

const kdt::ChaineN& LexieVerbePerso::IdentDico() const {
  static const kdt::ChaineN kIdent("DicoPerso");
  return kIdent;
}

Lexie* LexieVerbePerso::Clone(RelaisAnalex* analex, bool effaceBits01) const {
  // This class has no user-entry fields, so the general and verb parts are enough. Building the
  // same class keeps IdentDico answering "DicoPerso" for the copy.
  auto* copie = new LexieVerbePerso;
  CopieDans(*copie, analex, effaceBits01);
  CopieVerbeDans(*copie);
  return copie;
}
