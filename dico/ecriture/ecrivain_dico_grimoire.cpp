/*
 * Gathers words, spellings and side data in memory, then turns them into the seven dictionary
 * files in one pass. Word parts and form entries are serialised as soon as they are given, and
 * their trait values go to one shared value area, referred to by offset. What depends on the whole
 * lexicon (lemma numbers, the width of packed form numbers, anagrams, reversed spellings, search
 * indexes) waits for Ecris. A form number is at once a rank in the spelling automaton, in `formes`
 * and in `entrees`, so these three must grow together.
 */
#include "dico/ecriture/ecrivain_dico_grimoire.h"

#include <optional>

#include "dico/recherche/index_locutions.h"
#include "dico/recherche/recherche_avancee.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "dico/formes/format_dico.h"
#include "kdt/automate.h"
#include "kdt/donnees_indexees.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "kdt/serialiseurs.h"
#include "verbule/noms_fichiers.h"
#include "verbule/recherche_dico.h"

namespace rdico {

namespace {

inline void EcrisElias(kdt::TamponEcriture& t, std::uint64_t v) { kdt::SerialiseurVarElias::Ecris(t, v); }

[[noreturn]] void Echec(const std::string& raison) {
  throw kdt::exceptions::Exception(kdt::ChaineN("Écriture du dictionnaire"), kdt::ChaineN(raison));
}

// One serialised homograph entry: everything after its first three numbers.
struct EntreeStockee {
  std::uint32_t noMot;
  std::uint32_t noMotRepresentant;
  // Kept as text because the lemma may be a spelling that comes later; Ecris turns it into a form
  // number once the whole list is known.
  std::u16string lemme;  // empty: the form itself
  std::vector<std::uint8_t> reste;
  std::uint8_t genreNombre = 0;  // key of the gender-number block
};

void EcrisFichier(const std::filesystem::path& dossier, const char* nom, const kdt::TamponEcriture& t) {
  kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(dossier / nom), t.Octets().data(), t.Taille());
}

// Fills the slot of an automaton that has no content. The sections follow one another without
// tags, so a slot left out would shift the ones after it.
void AutomateVide(kdt::TamponEcriture& t) {
  kdt::ConstructeurAutomate c;
  c.Termine(t);
}

}  // namespace

struct EcrivainDicoGrimoire::Prive {
  kdt::ConstructeurAutomate automate;
  std::vector<std::u16string> formes;
  std::vector<std::vector<EntreeStockee>> entrees;
  // Ordered maps and sets let Ecris walk the keys in ascending order whatever the order of the
  // calls.
  std::map<std::uint32_t, std::vector<std::uint8_t>> mots;  // word parts
  std::map<std::uint32_t, std::uint16_t> categories;        // category of each word
  // Form of each word: (form number, homograph index, from a canonical entry).
  struct Reference {
    std::uint32_t forme;
    std::uint32_t indice;
    bool canonique;
  };
  std::map<std::uint32_t, Reference> formeDuMot;
  std::set<std::uint32_t> motsComposes;
  std::map<std::uint32_t, std::vector<std::uint32_t>> locutions;
  std::set<std::u16string> petitsMots;
  std::map<std::uint32_t, std::vector<std::uint8_t>> sens;
  std::vector<std::u16string> infosEncyclopediques;
  std::map<std::uint32_t, ListeInfoFiltreEncyclopedique> filtresEncyclopediques;
  // Reversed phonetic key → (form number, regions), in the order given.
  std::map<std::u16string, std::vector<std::pair<std::uint32_t, std::uint8_t>>> phonetiques;
  // Value area of file 1: byte 0 is the shared empty attribute list.
  kdt::TamponEcriture zone;
  bool ecrit = false;

  // The leading zero count means that no value or non-empty list can start at offset 0, which
  // frees 0 to mean "nothing there" in the entries.
  Prive() { EcrisElias(zone, 0); }

  // Offset at which the next append to the zone will land, so it must be read just before that
  // append. Offsets are kept on 32 bits, hence the size limit.
  std::uint32_t DecalageZone() const {
    if (zone.Taille() > 0xFFFFFFFFu) Echec("zone des valeurs de plus de 4 Gio");
    return static_cast<std::uint32_t>(zone.Taille());
  }

  std::uint32_t EcrisValeur(const ValeurTrait& v) {
    std::uint32_t o = DecalageZone();
    EcrisValeurTrait(zone, v);
    return o;
  }

  // Works in two passes: the values go to the zone first, then the list of codes and offsets goes
  // to `t`. `t` must be a buffer other than the zone, or the values would land in the middle of
  // the list.
  void EcrisAttributsDans(kdt::TamponEcriture& t, const std::vector<AttributEcrit>& attributs) {
    std::vector<std::uint32_t> decalages;
    for (const auto& a : attributs) decalages.push_back(a.SansValeur ? 0 : EcrisValeur(a.Valeur));
    EcrisElias(t, attributs.size());
    for (std::size_t i = 0; i < attributs.size(); ++i) {
      if (attributs[i].Code > 0x7FFF) Echec("code d'attribut de plus de 15 bits");
      // Bit 15 marks an attribute without a value, and no offset follows it. Code 5 gives 0x8005
      // alone without a value, or 0x0005 followed by the offset with one.
      t.EcrisU16(static_cast<std::uint16_t>(attributs[i].Code | (attributs[i].SansValeur ? 0x8000 : 0)));
      if (!attributs[i].SansValeur) EcrisElias(t, decalages[i]);
    }
  }

  // The attribute list in the value area; its offset (0 for an empty list).
  std::uint64_t EcrisAttributs(const std::vector<AttributEcrit>& attributs) {
    if (attributs.empty()) return 0;
    kdt::TamponEcriture liste;
    EcrisAttributsDans(liste, attributs);
    // Read only now: EcrisAttributsDans has just appended the values to the zone, so an offset
    // taken earlier would point at the first value instead of the list.
    std::uint32_t o = DecalageZone();
    zone.Ajoute(liste);
    return o;
  }

  // The flags in the first 16 bits tell a reader which fields follow. With Code2 = 5, Code1 = 0
  // and no values, the word is 0x0005 | 0x4000 | 0x8000 = 0xC005, and only the two single bytes
  // come after it.
  void EcrisDescripteurs(kdt::TamponEcriture& t, const std::vector<DescripteurEcrit>& descripteurs) {
    EcrisElias(t, descripteurs.size());
    for (const auto& d : descripteurs) {
      if (d.Code2 > 0x3FFF) Echec("second code de descripteur de plus de 14 bits");
      std::uint16_t a =
          static_cast<std::uint16_t>(d.Code2 | (d.Code1 == 0 ? 0x4000 : 0) | (d.SansValeurs ? 0x8000 : 0));
      t.EcrisU16(a);
      if (d.Code1 != 0) t.EcrisU16(d.Code1);
      t.EcrisOctet(d.Octet);
      t.EcrisOctet(d.Poids);
      if (!d.SansValeurs) {
        // One offset serves both values, because Valeur2 is written directly behind Valeur1;
        // nothing may be appended to the zone between them.
        std::uint32_t o = DecalageZone();
        EcrisValeurTrait(zone, d.Valeur1);
        EcrisValeurTrait(zone, d.Valeur2);
        EcrisElias(t, o);
      }
    }
  }
};

EcrivainDicoGrimoire::EcrivainDicoGrimoire() : p_(std::make_unique<Prive>()) {}
EcrivainDicoGrimoire::~EcrivainDicoGrimoire() = default;

std::uint32_t EcrivainDicoGrimoire::NbFormes() const { return p_->automate.NbFormes(); }

// Serialises the word part at once into its own buffer, while attribute and descriptor values go
// to the shared zone. The fields carry no tags, so their order and widths are the format. The
// category is also kept apart because the advanced-search index needs it without decoding these
// bytes.
void EcrivainDicoGrimoire::AjouteMot(std::uint32_t noMot, const MotEcrit& m) {
  if (noMot == 0 || noMot > kNoMotMax) Echec("numéro de mot " + std::to_string(noMot) + " hors de 1 à 197919");
  if (p_->mots.count(noMot)) Echec("mot " + std::to_string(noMot) + " donné deux fois");
  p_->categories[noMot] = m.NoCateg;
  kdt::TamponEcriture t;
  t.EcrisOctet(static_cast<std::uint8_t>(m.OctetSigne));
  t.EcrisOctet(m.NoRang);
  EcrisElias(t, m.NoCateg);
  t.EcrisOctet(m.OctetMotA);
  EcrisElias(t, m.Info);
  EcrisElias(t, m.LongueurPrefixe);
  EcrisElias(t, m.LongueurSuffixe);
  t.EcrisOctet(m.OctetMotB);
  t.EcrisOctet(m.GenreNombre);
  EcrisElias(t, m.NoMotAnnexe);
  EcrisElias(t, p_->EcrisAttributs(m.Attributs));
  // Stays 0 when the word has no lists by variant. Otherwise it locates a count followed by the
  // lists themselves, one behind the other; it is read after they are built because building them
  // appends their values to the zone.
  std::uint64_t o2 = 0;
  if (!m.AttributsParVariante.empty()) {
    kdt::TamponEcriture listes;
    EcrisElias(listes, m.AttributsParVariante.size());
    for (const auto& l : m.AttributsParVariante) p_->EcrisAttributsDans(listes, l);
    o2 = p_->DecalageZone();
    p_->zone.Ajoute(listes);
  }
  EcrisElias(t, o2);
  p_->EcrisDescripteurs(t, m.Descripteurs);
  p_->mots.emplace(noMot, std::move(t.Octets()));
}

void EcrivainDicoGrimoire::AjoutePhonetiques(std::uint32_t noForme, const std::vector<kdt::ChaineN>& cles,
                                             std::uint8_t regions) {
  // The form must already have been given to AjouteForme, since Ecris reads its entries through
  // this number.
  if (noForme >= p_->entrees.size()) Echec("clé phonétique d'une forme inconnue");
  for (const kdt::ChaineN& cle : cles) {
    if (cle.EstVide()) continue;
    // Reversal puts the end of the key first, so keys with the same ending become neighbours in
    // the ordered map and share a prefix in the automaton.
    std::u16string inverse(cle.U16().rbegin(), cle.U16().rend());
    auto& formes = p_->phonetiques[inverse];
    // Two equal keys given in a row for one form are recorded once, with the regions of the first.
    if (formes.empty() || formes.back().first != noForme) formes.emplace_back(noForme, regions);
  }
}

// Adds the spelling to the automaton and to `formes`, then packs each homograph into bytes ready
// to be copied by Ecris. Only the word number, the representative's number and the lemma stay
// apart, the lemma because its number is not known yet. The position of an entry in `entrees`
// becomes its homograph index.
std::uint32_t EcrivainDicoGrimoire::AjouteForme(const kdt::ChaineN& forme,
                                                const std::vector<EntreeFormeEcrite>& entrees) {
  if (entrees.empty() || entrees.size() > 255) Echec("« " + forme.PreteUTF8() + " » : de 1 à 255 entrées attendues");
  std::uint32_t no = p_->automate.Ajoute(forme.Vue());
  p_->formes.push_back(forme.U16());
  std::vector<EntreeStockee> stockees;
  for (std::size_t h = 0; h < entrees.size(); ++h) {
    const EntreeFormeEcrite& e = entrees[h];
    if (e.NoMot == 0) Echec("« " + forme.PreteUTF8() + " » : entrée sans numéro de mot");
    if (e.Flexions.size() > 9) Echec("« " + forme.PreteUTF8() + " » : plus de neuf flexions");
    kdt::TamponEcriture t;
    t.EcrisOctet(e.NoVariante);
    t.EcrisOctet(e.OctetEntree);
    for (const auto& f : e.Flexions) {
      // One byte holds an inflection: the low six bits are the number less 16, bit 6 announces a
      // regions byte and bit 7 a group byte. Number 17 with regions 1 and group 0 gives 0x01 |
      // 0x40 = 0x41, then 0x01. Number 0 leaves the low bits at zero.
      std::uint8_t c = 0;
      if (f.NoFlexion != 0) {
        if (f.NoFlexion < 17 || f.NoFlexion > 79) Echec("numéro de flexion " + std::to_string(f.NoFlexion));
        c = static_cast<std::uint8_t>(f.NoFlexion - 16);
      }
      // Regions 3 is the default, so the usual inflection takes a single byte.
      if (f.Regions != 3) c |= 0x40;
      if (f.Groupe != 0) c |= 0x80;
      t.EcrisOctet(c);
      if (c & 0x40) t.EcrisOctet(f.Regions);
      if (c & 0x80) t.EcrisOctet(f.Groupe);
    }
    t.EcrisOctet(255);
    EcrisElias(t, e.Info);
    // Info is written just before, so bit 0x20 tells a reader whether a pattern follows; the two
    // must stay in this order.
    if (e.Info & 0x20) kdt::SerialiseChaine::Ecris(t, e.Motif);
    p_->EcrisDescripteurs(t, e.Descripteurs);
    EcrisElias(t, p_->EcrisAttributs(e.Attributs));
    std::vector<std::uint8_t> flexions;
    for (const auto& f : e.Flexions) flexions.push_back(f.NoFlexion);
    stockees.push_back({e.NoMot, e.NoMotRepresentant, e.Lemme.EstNulle() ? std::u16string() : e.Lemme.U16(),
                        std::move(t.Octets()), DrapeauGenreNombre(flexions, e.Info)});
    bool canonique = e.Info & 0x4;
    // The first entry met for a word becomes its form, and the first one flagged 0x4 then replaces
    // an unflagged one. If word 1201 appears unflagged in form 10, flagged in 12 and flagged again
    // in 20, it keeps form 12.
    auto [it, nouveau] = p_->formeDuMot.try_emplace(e.NoMot, Prive::Reference{no, std::uint32_t(h), canonique});
    if (!nouveau && canonique && !it->second.canonique) it->second = {no, std::uint32_t(h), true};
  }
  p_->entrees.push_back(std::move(stockees));
  return no;
}

void EcrivainDicoGrimoire::AjouteMotCompose(std::uint32_t noMot) { p_->motsComposes.insert(noMot); }

// Repeated calls for a word add to its list, in the order given and without removing duplicates.
void EcrivainDicoGrimoire::AjouteLocutionsPourMot(std::uint32_t noMot, const std::vector<std::uint32_t>& nos) {
  auto& l = p_->locutions[noMot];
  l.insert(l.end(), nos.begin(), nos.end());
}

// Unlike the locutions, a second call for the same word replaces its senses. The bound on the
// number also keeps it within the three bytes used by Ecris.
void EcrivainDicoGrimoire::AjouteSensMot(std::uint32_t noMot, std::vector<std::uint8_t> sens) {
  if (noMot == 0 || noMot > kNoMotMax) Echec("numéro de mot " + std::to_string(noMot) + " hors de 1 à 197919");
  std::sort(sens.begin(), sens.end());
  p_->sens[noMot] = std::move(sens);
}

void EcrivainDicoGrimoire::AjoutePetitMot(const kdt::ChaineN& mot) { p_->petitsMots.insert(mot.U16()); }

void EcrivainDicoGrimoire::AjouteFiltresEncyclopediques(std::uint32_t noMot,
                                                        const ListeInfoFiltreEncyclopedique& filtres) {
  if (!p_->filtresEncyclopediques.emplace(noMot, filtres).second)
    Echec("filtres encyclopédiques donnés deux fois au mot " + std::to_string(noMot));
}

void EcrivainDicoGrimoire::AjouteInfoEncyclopedique(const kdt::ChaineN& texte) {
  p_->infosEncyclopediques.push_back(texte.U16());
}

// Builds each file in a buffer and writes it before going on to the next. A failure can therefore
// leave the earlier files in the folder, and since the flag is set before any work, the writer
// can't be used again even then.
void EcrivainDicoGrimoire::Ecris(const kdt::UniChemin& dossierChemin) {
  if (p_->ecrit) Echec("dictionnaire déjà écrit");
  p_->ecrit = true;
  Prive& p = *p_;
  std::filesystem::path dossier = dossierChemin.Systeme();
  std::filesystem::create_directories(dossier);
  const std::uint32_t nbFormes = p.automate.NbFormes();

  // Form numbers with index: the form number's bits, then the homograph index's, within 24 bits.
  unsigned bitsForme = 1;
  while (bitsForme < 24 && (std::uint64_t(1) << bitsForme) < std::max<std::uint64_t>(nbFormes, 2)) ++bitsForme;
  unsigned bitsIndice = 24 - bitsForme;
  std::size_t maxHomographes = 0;
  for (const auto& e : p.entrees) maxHomographes = std::max(maxHomographes, e.size());
  // At least one bit must remain for the index, which also keeps form numbers under 2^23; the
  // table of numbers by word relies on this when it shifts them left by one.
  if (bitsIndice == 0 || (maxHomographes > 0 && maxHomographes - 1 > ((1u << bitsIndice) - 1)))
    Echec("trop de formes ou d'homographes pour des numéros de 24 bits");

  // The binary search works because `formes` is in ascending code-unit order, and the position
  // found is the form number itself. A lemma that was never given as a spelling stops the writing.
  auto noDeForme = [&](const std::u16string& s) -> std::uint32_t {
    auto it = std::lower_bound(p.formes.begin(), p.formes.end(), s);
    if (it == p.formes.end() || *it != s) Echec("lemme « " + kdt::Utf16VersUtf8(s) + " » absent des formes");
    return static_cast<std::uint32_t>(it - p.formes.begin());
  };

  // ---- file 1
  kdt::TamponEcriture f1;
  p.automate.Termine(f1);
  {
    kdt::EcrivainDonneesIndexeesParNo index(nbFormes);
    for (std::uint32_t no = 0; no < nbFormes; ++no) {
      kdt::TamponEcriture t;
      for (const auto& e : p.entrees[no]) {
        EcrisElias(t, e.noMot);
        EcrisElias(t, e.noMotRepresentant);
        // An empty lemma stands for the form itself, so the entry takes its own number without a
        // search.
        EcrisElias(t, e.lemme.empty() ? no : noDeForme(e.lemme));
        t.EcrisOctets(e.reste.data(), e.reste.size());
      }
      index.Ajoute(no, static_cast<std::uint32_t>(p.entrees[no].size()), t);
    }
    index.Termine(f1);
  }
  {
    kdt::EcrivainDonneesClefsEntier bloc;
    for (auto& [no, octets] : p.mots) {
      kdt::TamponEcriture t;
      t.EcrisOctets(octets.data(), octets.size());
      bloc.Ajoute(no, t);
    }
    bloc.Termine(f1);
  }
  // The size comes first so that a reader can find the section behind the zone. The zone is
  // complete by now: each Ajoute call has put its values there, and the offsets stored above count
  // from its first byte.
  EcrisElias(f1, p.zone.Taille());
  f1.Ajoute(p.zone);
  AutomateVide(f1);  // AutomatePourAnalyseA
  {
    // Whole-word automaton: the spellings of several words, numbered by their form number.
    std::vector<std::pair<std::u16string, std::uint32_t>> entiers;
    for (std::uint32_t no = 0; no < nbFormes; ++no)
      if (p.formes[no].find(u' ') != std::u16string::npos) entiers.emplace_back(p.formes[no], no);
    kdt::ConstructeurAutomate c;
    // The value carries the form number because the rank of a spelling in this smaller automaton
    // differs from its rank among all the forms. The filter keeps the ascending order of `formes`.
    for (auto& [s, no] : entiers) c.AjouteAvecValeur(s, no);
    c.Termine(f1);
  }
  EcrisElias(f1, p.petitsMots.size());
  for (const auto& m : p.petitsMots) kdt::SerialiseChaine::Ecris(f1, kdt::ChaineN(m));
  AutomateVide(f1);  // AutomatePourAnalyseB
  {
    // The forms written backwards: the tolerant search reads there which
    // letters may come before the end of a typed word.
    std::vector<std::u16string> inverses(p.formes);
    for (auto& s : inverses) std::reverse(s.begin(), s.end());
    // Reversing the letters breaks the ascending order, so the list is sorted again before it
    // feeds the builder. Ranks here are thus not form numbers.
    std::sort(inverses.begin(), inverses.end());
    kdt::ConstructeurAutomate c;
    for (const auto& s : inverses) c.Ajoute(s);
    c.Termine(f1);
  }
  EcrisFichier(dossier, kNomDicoAutomatePropALaFrappe, f1);

  // ---- file 2: anagram keys
  {
    std::map<std::u16string, std::vector<std::uint32_t>> anagrammes;
    // Spellings made of the same letters fall under one key: "chien" and "niche" both give
    // "cehin", whose record lists the two form numbers.
    for (std::uint32_t no = 0; no < nbFormes; ++no) anagrammes[CleAnagramme(p.formes[no])].push_back(no);
    // Spellings that yield an empty key are dropped before the keys are numbered, so the automaton
    // and the index below agree on the ranks.
    anagrammes.erase(std::u16string());
    kdt::TamponEcriture f2;
    kdt::ConstructeurAutomate c;
    for (auto& [cle, nos] : anagrammes) c.Ajoute(cle);
    c.Termine(f2);
    kdt::EcrivainDonneesIndexeesParNo index(static_cast<std::uint32_t>(anagrammes.size()));
    // The rank of a key in the map is its number in the automaton, as both loops walk the same map
    // in the same order.
    std::uint32_t rang = 0;
    for (auto& [cle, nos] : anagrammes) {
      kdt::TamponEcriture t;
      for (std::uint32_t n : nos) EcrisElias(t, n);
      index.Ajoute(rang++, static_cast<std::uint32_t>(nos.size()), t);
    }
    index.Termine(f2);
    EcrisFichier(dossier, kNomDicoAutomateAnagrammes, f2);
  }

  // ---- file 3: word-token header
  {
    kdt::TamponEcriture f3;
    f3.EcrisU16(0);
    f3.EcrisOctet(0);
    f3.EcrisOctet(0);
    EcrisElias(f3, 0);
    EcrisElias(f3, 0);
    EcrisElias(f3, 0);
    EcrisFichier(dossier, kNomDicoAutomateJetonsMots, f3);
  }

  // ---- file 4: form-by-number index
  {
    kdt::TamponEcriture f4;
    // The file is written in both cases; without the index it has no content, not even the
    // signature.
    if (avecIndexFormes_) {
      f4.EcrisOctets(kSignatureIndexFormes, 4);
      kdt::EcrivainDonneesSimpleIndexeesParNo index;
      for (const auto& s : p.formes) {
        kdt::TamponEcriture t;
        kdt::SerialiseChaine::Ecris(t, kdt::ChaineN(s));
        // No number is passed: the position in the index is the form number, so the forms must be
        // added in the order of `formes`.
        index.Ajoute(t);
      }
      index.Termine(f4);
    }
    EcrisFichier(dossier, kNomDicoIndexFormePourNoForme, f4);
  }

  // ---- file 5: advanced-search index
  {
    // The body is built apart from its header, since the header holds offsets that are known only
    // once the sections exist. They count from the start of this body, not of the file.
    kdt::TamponEcriture corps;
    std::vector<std::uint64_t> decalages;
    // Blocks of pairs by a key of each entry: letters (0), gender-number-
    // spelling (2), category class (7).
    auto blocPaires = [&](auto&& clef, kdt::EcrivainDonneesClefsEntier& bloc) {
      std::map<std::uint64_t, std::vector<std::pair<std::uint32_t, std::uint32_t>>> parClef;
      for (std::uint32_t no = 0; no < nbFormes; ++no)
        for (std::size_t h = 0; h < p.entrees[no].size(); ++h)
          if (auto k = clef(no, p.entrees[no][h]))
            parClef[*k].emplace_back(no | (static_cast<std::uint32_t>(h) << bitsForme), p.entrees[no][h].noMot);
      for (const auto& [k, paires] : parClef) {
        kdt::TamponEcriture t;
        EcrisElias(t, paires.size());
        for (const auto& [forme, mot] : paires) {
          EcrisElias(t, forme);
          t.EcrisOctet(kMaxNoSensRA);
          EcrisElias(t, mot);
        }
        bloc.Ajoute(k, t);
      }
    };
    // A block is closed on each turn even when nothing was put in it, so the header has fourteen
    // offsets and a block is found by its number.
    for (int b = 0; b < 14; ++b) {
      decalages.push_back(corps.Taille());
      kdt::EcrivainDonneesClefsEntier bloc;
      if (b == 0)
        blocPaires([&](std::uint32_t no,
                       const EntreeStockee&) -> std::optional<std::uint64_t> { return NombreDeLettres(p.formes[no]); },
                   bloc);
      if (b == 2)
        blocPaires(
            [&](std::uint32_t, const EntreeStockee& e) -> std::optional<std::uint64_t> {
              if (e.genreNombre == 0) return std::nullopt;
              return e.genreNombre;
            },
            bloc);
      if (b == 7)
        blocPaires(
            [&](std::uint32_t, const EntreeStockee& e) -> std::optional<std::uint64_t> {
              auto it = p.categories.find(e.noMot);
              // A word that was never given to AjouteMot has no category; it counts as class 0 and
              // stays out of the block.
              const std::uint8_t c = it == p.categories.end() ? 0 : ClasseCategoriePourNoCateg(it->second);
              if (c == 0) return std::nullopt;
              return c;
            },
            bloc);
      if (b == 1)
        for (std::uint32_t m : p.motsComposes) bloc.Ajoute(m, kdt::TamponEcriture());
      if (b == 12)
        for (auto& [m, nos] : p.locutions) {
          kdt::TamponEcriture t;
          EcrisElias(t, nos.size());
          for (std::uint32_t l : nos) {
            // Locutions are given by word number alone; the form and sense slots of the record
            // take fixed maximum values so that it keeps the layout of the other pairs.
            EcrisElias(t, kMaxNoFormeRA & 0xFFFFFFFFFFFFull);
            t.EcrisOctet(kMaxNoSensRA);
            EcrisElias(t, l);
          }
          bloc.Ajoute(m, t);
        }
      bloc.Termine(corps);
    }
    std::uint64_t nosFormes = corps.Taille();
    {
      kdt::EcrivainDonneesSimpleIndexeesParNo d;
      for (const auto& e : p.entrees) {
        kdt::TamponEcriture t;
        EcrisElias(t, e.size());
        for (const auto& x : e) EcrisElias(t, x.noMot);
        d.Ajoute(t);
      }
      d.Termine(corps);
    }
    std::uint64_t formesParMot = corps.Taille();
    {
      // A word's place follows from its number: three bytes each, so word 1201 starts at byte 3603
      // of the section. 0xFFFFFF marks a word without a form.
      std::vector<std::uint32_t> table(kNoMotMax + 1, 0xFFFFFF);
      for (auto& [m, r] : p.formeDuMot)
        if (m <= kNoMotMax) table[m] = r.forme | (r.indice << bitsForme);
      for (std::uint32_t v : table) corps.EcrisEntier(v, 3);
    }
    std::uint64_t nombresParMot = corps.Taille();
    {
      // Per word number: its form (bits 1-23) and its category.
      for (std::uint32_t m = 0; m <= kNoMotMax; ++m) {
        // Records have five bytes, three for the form and two for the category, so word 1201
        // starts at byte 6005 of the section.
        auto it = p.formeDuMot.find(m);
        auto c = p.categories.find(m);
        if (it == p.formeDuMot.end()) {
          corps.EcrisEntier(0xFFFFFF, 3);
          corps.EcrisEntier(0, 2);
        } else {
          // The shift leaves bit 0 clear: form 10 is stored as 20, and no form can be mistaken for
          // the 0xFFFFFF of a word without one.
          corps.EcrisEntier(std::uint64_t(it->second.forme) << 1, 3);
          corps.EcrisEntier(c == p.categories.end() ? 0 : c->second, 2);
        }
      }
    }
    std::uint64_t listesOctets = corps.Taille();
    EcrisElias(corps, p.sens.size());
    for (auto& [mot, sens] : p.sens) {
      corps.EcrisEntier(mot, 3);
      EcrisElias(corps, sens.size());
      corps.EcrisOctets(sens.data(), sens.size());
    }
    std::uint64_t adresses = corps.Taille();
    EcrisElias(corps, 0);
    // Writes an automaton and an index without content and returns where they start, so the header
    // can point at a section that is readable but empty.
    auto automateEtIndexVides = [&] {
      std::uint64_t o = corps.Taille();
      AutomateVide(corps);
      kdt::EcrivainDonneesIndexeesParNo(0).Termine(corps);
      return o;
    };
    std::uint64_t rimes = automateEtIndexVides();
    std::uint64_t phonetiques = corps.Taille();
    {
      kdt::ConstructeurAutomate c;
      for (const auto& [cle, formes] : p.phonetiques) c.Ajoute(cle);
      c.Termine(corps);
      kdt::EcrivainDonneesIndexeesParNo index(static_cast<std::uint32_t>(p.phonetiques.size()));
      std::uint32_t rang = 0;
      for (const auto& [cle, formes] : p.phonetiques) {
        kdt::TamponEcriture t;
        std::uint32_t n = 0;
        for (const auto& [forme, regions] : formes)
          for (std::size_t h = 0; h < p.entrees[forme].size() && n < 255; ++h, ++n) {
            t.EcrisEntier(p.entrees[forme][h].noMot, 3);
            t.EcrisEntier(forme | (static_cast<std::uint32_t>(h) << bitsForme), 3);
            t.EcrisOctet(regions);
          }
        index.Ajoute(rang++, n, t);
      }
      index.Termine(corps);
    }
    std::uint64_t bloc14 = corps.Taille();
    {
      // Syllables (vowels of a key) → the numbers of the reversed keys.
      std::map<std::uint64_t, std::vector<std::uint32_t>> parSyllabes;
      std::uint32_t rang = 0;
      // The rank must follow the walk used for the phonetic automaton above, as the numbers stored
      // here are the ranks of its keys.
      for (const auto& [cle, formes] : p.phonetiques) parSyllabes[NombreDeSyllabes(cle)].push_back(rang++);
      kdt::EcrivainDonneesClefsEntier bloc;
      for (const auto& [n, nos] : parSyllabes) {
        kdt::TamponEcriture t;
        EcrisElias(t, nos.size());
        for (std::uint32_t no : nos) EcrisElias(t, no);
        bloc.Ajoute(n, t);
      }
      bloc.Termine(corps);
    }
    std::uint64_t encyclopedie = corps.Taille();
    {
      std::vector<std::u16string> textes = p.infosEncyclopediques;
      // Texts may be given in any order and more than once; sorting and then removing neighbours
      // that are equal gives the builder an ascending list without repeats.
      std::sort(textes.begin(), textes.end());
      textes.erase(std::unique(textes.begin(), textes.end()), textes.end());
      kdt::ConstructeurAutomate c;
      for (const auto& t : textes) c.Ajoute(t);
      c.Termine(corps);
    }
    std::uint64_t filtres = corps.Taille();
    {
      kdt::EcrivainDonneesClefsEntier bloc;
      for (const auto& [mot, liste] : p.filtresEncyclopediques) {
        kdt::TamponEcriture t;
        SerialiseListeInfoFiltreEncyclopedique::Ecris(t, liste);
        bloc.Ajoute(mot, t);
      }
      bloc.Termine(corps);
    }

    kdt::TamponEcriture f5;
    f5.EcrisOctet(static_cast<std::uint8_t>(bitsForme));
    f5.EcrisOctet(static_cast<std::uint8_t>(bitsIndice));
    for (std::uint64_t d : decalages) EcrisElias(f5, d);
    // These offsets carry no names, so their order is part of the format; a new section can't be
    // slipped in without changing the reader too.
    for (std::uint64_t d : {nosFormes, formesParMot, nombresParMot, listesOctets, adresses, rimes, phonetiques, bloc14,
                            encyclopedie, filtres})
      EcrisElias(f5, d);
    f5.Ajoute(corps);
    EcrisFichier(dossier, kNomDicoIndexRechercheAvancee, f5);
  }

  // ---- files 6 and 7: the header of the phonetic index, the locution index
  {
    // The phonetic file gets its signature and nothing else; the phonetic keys themselves are in
    // the advanced-search index.
    kdt::TamponEcriture f6, f7;
    f6.EcrisOctets(kSignaturePhonetique, 4);
    f7.EcrisOctets(kSignatureDefEtLoc, 4);
    // The locutions: the spellings of several words, each with its first word.
    indexdefloc::EcrivainIndexLocutions locutions;
    for (std::uint32_t no = 0; no < nbFormes; ++no)
      if (p.formes[no].find(u' ') != std::u16string::npos && !p.entrees[no].empty()) {
        indexdefloc::InfoLocutionAnalogie info;
        // A locution with several homographs is indexed under the word number of its first entry
        // only.
        info.Numero = p.entrees[no].front().noMot;
        locutions.AjouteLocution(p.formes[no], info);
      }
    locutions.Termine(f7);
    EcrisFichier(dossier, kNomDicoPhonetique, f6);
    EcrisFichier(dossier, kNomDicoIndexDefEtLoc, f7);
  }
}

}  // namespace rdico
