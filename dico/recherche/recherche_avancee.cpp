/*
 * Answers advanced word searches over the French lexicon. AnalyseRequeteAvancee turns query text
 * into a tree of criteria; DonneMotsAvecRechercheAvancee numbers that tree with Prepare, has
 * ExecuteRequete evaluate it into pairs (form, word, sense), then loads the form records, filters
 * them and adds them to the results. Leaves go through OperateurRechercheAvanceeFR, which handles
 * spelling itself and leaves the other criteria to Structure and its blocks on disk. Containers of
 * one search share a single info list, where pairs chain the keys that matched them. Set
 * operations rely on parts being sorted by Normalise.
 */
#include "dico/recherche/recherche_avancee.h"

#include <algorithm>
#include <set>
#include <unordered_set>

#include "dico/formes/flexions.h"
#include "dico/formes/format_dico.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/formes/liste_resultats.h"
#include "dico/recherche/recherche_phonetique.h"
#include "dico/recherche/recherches_mots.h"
#include "dico/recherche/themes_proverbes_fr.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "kdt/exceptions.h"
#include "kdt/serialiseurs.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"
#include "verbule/contexte_perso.h"
#include "verbule/generateur_phonetique.h"

namespace rdico {

using kdt::SerialiseurVarElias::Lis32;
using kdt::SerialiseurVarElias::Lis64;
using Structure = RechercheDicoGrimoireFrancaisPrive::Structure;

namespace {

// The low 48 bits of NoFormeAvecPertinence hold the form number with its word index, the top 16
// the pertinence. All 48 bits set means that the word is known but its form is not yet.
constexpr std::uint64_t kMasque48 = 0xFFFFFFFFFFFFull;
// A pertinence has the richness of the rhyme in its high byte and a value favouring short words in
// its low byte, so comparing two pertinences as numbers compares richness first.
constexpr unsigned kDecalageBitRichesseDansPertinence = 8;
constexpr std::uint64_t kLongueurRichesseDansPertinence = 0xFF;
// Width left for the frequency below the pertinence in NoAnnexe.
constexpr unsigned kNbBitPourMaxFrequence = 8;

std::uint64_t NoForme48(const PaireNoFormeNoMot& p) { return p.NoFormeAvecPertinence & kMasque48; }
std::uint16_t Pertinence(const PaireNoFormeNoMot& p) {
  return static_cast<std::uint16_t>(p.NoFormeAvecPertinence >> 48);
}
// A null delegate is allowed and means that the search is not interrupted.
bool Interrompre(DelegueInterruptionRecherche* d) { return d && d->DoitInterrompre(); }

// Pertinence and the info link (bits 8 and up of NoSensAvecInfos) stay out of the order, so two
// finds of the same sense compare as equal whatever their score or infos. PairesEgales must look
// at the same three fields, or Normalise would miss duplicates.
bool OrdrePaires(const PaireNoFormeNoMot& a, const PaireNoFormeNoMot& b) {
  if (NoForme48(a) != NoForme48(b)) return NoForme48(a) < NoForme48(b);
  if (a.NoMot != b.NoMot) return a.NoMot < b.NoMot;
  return (a.NoSensAvecInfos & 0xFF) < (b.NoSensAvecInfos & 0xFF);
}
bool PairesEgales(const PaireNoFormeNoMot& a, const PaireNoFormeNoMot& b) {
  return NoForme48(a) == NoForme48(b) && a.NoMot == b.NoMot && (a.NoSensAvecInfos & 0xFF) == (b.NoSensAvecInfos & 0xFF);
}

// Sorted, one pair per (form, word, sense): the first keeps its infos and
// gets those of the others.
void Normalise(ConteneurPaireNoFormeNoMot& c) {
  // The sort has to be stable: among equal pairs the one inserted first is kept, and with it its
  // pertinence and the head of its info chain.
  std::stable_sort(c.Paires.begin(), c.Paires.end(), OrdrePaires);
  std::vector<PaireNoFormeNoMot> uniques;
  uniques.reserve(c.Paires.size());
  for (auto& p : c.Paires) {
    if (!uniques.empty() && PairesEgales(uniques.back(), p)) {
      for (const auto* info : InfosDePaire(p, *c.Infos)) {
        // The low byte is the criterion number. The link to the next info is dropped here because
        // the copy joins another pair's chain.
        InfoPaireNoFormeNoMot copie{info->ChaineInfo & 0xFF, info->Valeur};
        AjouteInfoAPaire(uniques.back(), copie, *c.Infos);
      }
      continue;
    }
    uniques.push_back(p);
  }
  c.Paires = std::move(uniques);
}

// ---------------------------------------------------------------- block scans

// A list of pairs at the view: Elias count, then each pair as Elias form
// with index, sense byte, Elias word number.
void LisPaires(kdt::TamponMemoire& vue, std::vector<PaireNoFormeNoMot>& sortie) {
  const std::uint64_t n = Lis64(vue);
  // A pair is taken to need at least three bytes, one for each of its parts, so a count such as
  // 100 with 200 bytes left is reported as damage before anything is read.
  if (n > vue.Restant() / 3) vue.Endommage("liste de paires");
  for (std::uint64_t i = 0; i < n; ++i) {
    PaireNoFormeNoMot p;
    // The mask leaves the pertinence at zero: pairs read from a block carry no score.
    p.NoFormeAvecPertinence = Lis64(vue) & kMasque48;
    // Storing the bare byte also sets the info link above it to zero, which means an empty chain.
    p.NoSensAvecInfos = vue.LisOctet();
    p.NoMot = Lis32(vue);
    sortie.push_back(p);
  }
}

// A list of numbers at the view: Elias count, Elias numbers.
void LisNos(kdt::TamponMemoire& vue, std::vector<std::uint32_t>& sortie) {
  const std::uint64_t n = Lis64(vue);
  if (n > vue.Restant()) vue.Endommage("liste de numéros");
  for (std::uint64_t i = 0; i < n; ++i) sortie.push_back(Lis32(vue));
}

// Record indexes of a block whose key satisfies `op` against v: the equal
// key, then the lower keys from the nearest down, then the higher ones from
// the nearest up (0 <, 1 <=, 2 =, 3 >=, 4 >, 5 !=).
std::vector<std::uint64_t> EnregistrementsSelonOperateur(const kdt::DonneesClefsEntierTriesSurDisque& bloc,
                                                         std::uint64_t v, int op) {
  // An empty or closed block gives no index, whatever the operator, including "different from".
  std::vector<std::uint64_t> r;
  if (!bloc.EstOuvert() || bloc.NbEnregistrements() == 0) return r;
  kdt::TamponMemoire vue = bloc.Vue();
  std::uint64_t p = 0, k = 0;
  const bool present = bloc.Cherche(vue, v, false, &p, &k);
  if (present && (op == 1 || op == 2 || op == 3)) r.push_back(p);
  if (op == 0 || op == 1 || op == 5) {
    // Without an exact key, Cherche may stop on a neighbour on either side of v, and both bounds
    // allow for that. With keys 2, 5, 9 and v = 6, stopping on 5 (p = 1) or on 9 (p = 2) gives q =
    // 2, hence the lower records 1 and 0. With v = 5 present at p = 1, q = 1 leaves the equal
    // record out.
    const std::uint64_t q = (!present && k < v) ? p + 1 : p;
    for (std::uint64_t i = q; i-- > 0;) r.push_back(i);
  }
  if (op == 3 || op == 4 || op == 5) {
    // Same care on the upper side: for keys 2, 5, 9 and v = 6, the start is record 2 whether the
    // search stopped on 5 or on 9.
    const std::uint64_t debut = (k <= v) ? p + 1 : p;
    for (std::uint64_t i = debut; i < bloc.NbEnregistrements(); ++i) r.push_back(i);
  }
  return r;
}

}  // namespace

// The numbers of all matching records are appended to sortie one after the other, neither sorted
// nor freed of duplicates; the caller does that if it needs it.
void CollecteNosFormesSelonOperateur(const kdt::DonneesClefsEntierTriesSurDisque& bloc, std::uint8_t valeur, int op,
                                     std::vector<std::uint32_t>& sortie) {
  kdt::TamponMemoire vue = bloc.Vue();
  for (std::uint64_t i : EnregistrementsSelonOperateur(bloc, valeur, op)) {
    bloc.PositionnePourEnregistrement(vue, i);
    LisNos(vue, sortie);
  }
}

// The pairs of the records whose key satisfies the operator.
void RempliTableauPaireNombre(const kdt::DonneesClefsEntierTriesSurDisque& bloc, int op, std::uint64_t valeur,
                              ConteneurPaireNoFormeNoMot& conteneur) {
  kdt::TamponMemoire vue = bloc.Vue();
  for (std::uint64_t i : EnregistrementsSelonOperateur(bloc, valeur, op)) {
    bloc.PositionnePourEnregistrement(vue, i);
    LisPaires(vue, conteneur.Paires);
  }
}

// The pairs of the records whose key the predicate accepts, in record order.
template <typename Predicat>
void CollectePairesSelonPredicat(const kdt::DonneesClefsEntierTriesSurDisque& bloc, Predicat&& predicat,
                                 ConteneurPaireNoFormeNoMot& conteneur) {
  if (!bloc.EstOuvert()) return;
  kdt::TamponMemoire vue = bloc.Vue();
  for (std::uint64_t i = 0; i < bloc.NbEnregistrements(); ++i) {
    if (!predicat(bloc.ClefPourEnregistrement(vue, i))) continue;
    bloc.PositionnePourEnregistrement(vue, i);
    LisPaires(vue, conteneur.Paires);
  }
}

// ---------------------------------------------------------------- values

std::uint8_t ClasseCategoriePourNoCateg(std::uint16_t c) {
  // Gives the class used as key of block 7 by the category criterion; category 45, for instance,
  // gives 1, the class of "nom". The ranges do not overlap, so the order of the tests is free.
  // Numbers in the gaps, such as 111 or 135, give 0. A class changed here must change in the name
  // table of EvalueCritereSimple too.
  auto entre = [c](std::uint16_t a, std::uint16_t b) { return c >= a && c <= b; };
  if (c == 45 || c == 46 || c == 76) return 1;
  if (c == 51 || c == 52 || c == 60 || c == 63 || c == 65 || c == 66) return 2;
  if (entre(18, 21) || entre(29, 38) || c == 41 || c == 42 || c == 101) return 3;
  if (c == 151 || c == 682) return 4;
  if (c == 10 || c == 16 || c == 17 || entre(152, 157) || entre(163, 175)) return 5;
  if (entre(4, 9) || entre(11, 15) || c == 43) return 6;
  if (entre(108, 110) || entre(112, 134) || entre(136, 146) || entre(148, 150)) return 7;
  if (c == 1) return 8;
  if (c == 678) return 9;
  if (c == 2) return 10;
  if (c == 3) return 11;
  if (c == 47 || c == 68) return 12;
  if (entre(53, 59) || c == 61 || c == 62 || entre(80, 82)) return 13;
  return 0;
}

std::uint8_t DrapeauGenreNombre(const std::vector<std::uint8_t>& flexions, std::uint32_t infoForme) {
  // Unused slots are filled with 255, and inflections beyond the size of the fixed list are
  // ignored.
  ListeFlexions liste{};
  for (std::size_t i = 0; i < liste.size(); ++i) liste[i].NoFlexion = i < flexions.size() ? flexions[i] : 255;
  // The adjective inflections, then those of a past participle.
  std::uint8_t d = ResumeGenreNombre(liste);
  std::uint8_t mode = 0, temps = 0, personne = 0, nombre = 0, genreParticipe = 0, nombreParticipe = 0;
  CombineTraitsFlexions(liste, mode, temps, personne, nombre, genreParticipe, nombreParticipe);
  // The participle's number is shifted by two to land on the same bits as the adjective's: 1
  // becomes 4 (singular) and 2 becomes 8 (plural). A form that is both adjective and participle
  // gets the union.
  d |= genreParticipe | static_cast<std::uint8_t>(nombreParticipe << 2);
  // Bits 16 and 32 are those the spelling criterion tests: infoForme 2 gives 32 alone, which
  // "rectifiee" accepts, while infoForme 3 gives 48, which it refuses and "traditionnelle"
  // accepts.
  if (infoForme & 1) d |= 16;
  if (infoForme & 2) d |= 32;
  return d;
}

// The count of syllables is the count of phonemes of genre 0 in the phonetic key; the other
// phonemes add nothing.
std::uint8_t NombreDeSyllabes(std::u16string_view cle) {
  return static_cast<std::uint8_t>(
      std::count_if(cle.begin(), cle.end(), [](char16_t c) { return dicophono::GenrePhoneme(c) == 0; }));
}

std::uint8_t NombreDeLettres(std::u16string_view forme) {
  const auto n = std::count_if(forme.begin(), forme.end(), [](char16_t c) { return kdt::UniCaractere::EstLettre(c); });
  // Clamped before the cast, as a count of 300 would otherwise wrap to 44.
  return static_cast<std::uint8_t>(std::min<std::ptrdiff_t>(n, 255));
}

// A number is given as decimal text, and a value of neither kind as an empty string, so the caller
// need not know which kind is stored.
kdt::ChaineN CritereSimpleRechercheAvancee::ValeurTexte() const {
  if (auto* t = std::get_if<kdt::ChaineN>(&valeur_)) return *t;
  if (auto* n = std::get_if<std::int64_t>(&valeur_)) return kdt::ChaineN(std::to_string(*n));
  return kdt::ChaineN();
}

// Text is not converted: the text "12" gives 0. Numeric criteria must therefore be built with an
// integer, as AnalyseRequeteAvancee does.
std::int64_t CritereSimpleRechercheAvancee::ValeurNombre() const {
  if (auto* n = std::get_if<std::int64_t>(&valeur_)) return *n;
  return 0;
}

// ---------------------------------------------------------------- the tree

void CritereRechercheAvancee::Prepare() {
  // Walks the tree in depth, parents before children, and numbers the distinct identifiers as met.
  // For "mot=a lettres=5 ou mot=b", both "mot" criteria get 0 and "lettres" gets 1. The list is
  // filled in the node on which Prepare was called, so ListeIdentifiants must be asked of that
  // same root. It must run before ExecuteRequete, since IDCritere is copied into the infos.
  identifiants_.clear();
  auto numerote = [&](auto&& soi, CritereRechercheAvancee& c) -> void {
    if (c.simple_) {
      auto it = std::find(identifiants_.begin(), identifiants_.end(), c.simple_->Identifiant());
      // The iterator returned by insert replaces the old one, which the growth of the vector may
      // have invalidated.
      if (it == identifiants_.end()) it = identifiants_.insert(identifiants_.end(), c.simple_->Identifiant());
      c.simple_->IDCritere = static_cast<std::uint8_t>(it - identifiants_.begin());
    }
    for (auto& e : c.enfants_) soi(soi, *e);
  };
  numerote(numerote, *this);
}

void CritereRechercheAvancee::ListeIdentifiants(std::vector<kdt::ChaineN>& sortie) const { sortie = identifiants_; }

bool CritereRechercheAvancee::TrouveCritereSimple(const kdt::ChaineN& identifiant,
                                                  std::shared_ptr<CritereSimpleRechercheAvancee>* sortie) const {
  // Search in depth that stops at the first match: of several criteria with the same identifier,
  // the leftmost is returned. A null sortie just tests for presence.
  if (simple_ && simple_->Identifiant() == identifiant) {
    if (sortie) *sortie = simple_;
    return true;
  }
  for (const auto& e : enfants_)
    if (e->TrouveCritereSimple(identifiant, sortie)) return true;
  return false;
}

// Chains of infos live in one shared list. Links are positions counted from 1, with 0 as the end:
// the pair holds the head above its sense byte, and an info holds the next one in ChaineInfo from
// bit 9 up, with the criterion number in the low byte. With 4 infos in the list, a pair of sense 3
// and no info becomes 0x503, pointing to the fifth.
void AjouteInfoAPaire(PaireNoFormeNoMot& paire, const InfoPaireNoFormeNoMot& info, ListeInfoPaireNoFormeNoMot& infos) {
  const std::uint64_t nouvelle = infos.size() + 1;
  std::uint64_t tete = paire.NoSensAvecInfos >> 8;
  if (tete == 0) {
    paire.NoSensAvecInfos = (nouvelle << 8) | (paire.NoSensAvecInfos & 0xFF);
    infos.push_back({info.ChaineInfo & 0xFF, info.Valeur});
    return;
  }
  InfoPaireNoFormeNoMot* courante = nullptr;
  for (std::uint64_t i = tete; i != 0; i = courante->ChaineInfo >> 9) {
    if (i > infos.size()) kdt::exceptions::LanceIndexHorsBorne(i, infos.size());
    courante = &infos[i - 1];
    // The same criterion and value are not chained twice, so merging duplicate pairs does not
    // repeat a key.
    if ((courante->ChaineInfo & 0xFF) == (info.ChaineInfo & 0xFF) && courante->Valeur == info.Valeur) return;
  }
  // The old tail is linked before push_back, and courante is not touched afterwards, so the code
  // does not depend on elements staying in place when the list grows. The mask keeps the nine low
  // bits.
  courante->ChaineInfo = (nouvelle << 9) | (courante->ChaineInfo & 0x1FF);
  infos.push_back({info.ChaineInfo & 0xFF, info.Valeur});
}

std::vector<const InfoPaireNoFormeNoMot*> InfosDePaire(const PaireNoFormeNoMot& paire,
                                                       const ListeInfoPaireNoFormeNoMot& infos) {
  std::vector<const InfoPaireNoFormeNoMot*> r;
  // A link past the end of the list quietly ends the walk here, whereas AjouteInfoAPaire throws on
  // it. The pointers returned point into infos itself, so they are to be used before the list
  // changes.
  for (std::uint64_t i = paire.NoSensAvecInfos >> 8; i != 0 && i <= infos.size(); i = infos[i - 1].ChaineInfo >> 9)
    r.push_back(&infos[i - 1]);
  return r;
}

void ExecuteRequete(const CritereRechercheAvancee& arbre, const OperateurRechercheAvancee& operateur,
                    ConteneurPaireNoFormeNoMot& conteneur, DelegueInterruptionRecherche* delegue) {
  using Genre = CritereRechercheAvancee::Genre;
  // Leaves are normalised at once because the set operations above them search their pairs by
  // bisection.
  if (arbre.DonneGenre() == Genre::kSimple) {
    operateur.ExecuteRequeteSimple(*arbre.Simple(), conteneur, delegue);
    Normalise(conteneur);
    return;
  }
  std::vector<ConteneurPaireNoFormeNoMot> parties;
  for (const auto& e : arbre.Enfants()) {
    ConteneurPaireNoFormeNoMot c;
    // Children must share the parent's info list: the links in their pairs are positions in it and
    // would mean nothing in another list.
    c.Infos = conteneur.Infos;
    ExecuteRequete(*e, operateur, c, delegue);
    parties.push_back(std::move(c));
    // On interruption the container is left without the partial result, and the caller has to ask
    // the delegate again to tell this from an empty answer.
    if (Interrompre(delegue)) return;
  }
  if (parties.empty()) return;
  if (arbre.DonneGenre() == Genre::kUnDe) {
    // Parts are joined in tree order, so for a pair found by several of them the leftmost gives
    // the pertinence, and Normalise gathers the infos of all.
    for (auto& p : parties) conteneur.Paires.insert(conteneur.Paires.end(), p.Paires.begin(), p.Paires.end());
    Normalise(conteneur);
    return;
  }
  // A pair is held by a part when the part has it, or has its word known
  // without a form.
  auto tient = [](const ConteneurPaireNoFormeNoMot& c, const std::set<std::uint32_t>& motsSeuls,
                  const PaireNoFormeNoMot& p) {
    if (motsSeuls.count(p.NoMot)) return true;
    // The sense is left out of the comparison: a pair (form 12, word 7) with any sense is matched
    // by (12, 7) with another sense in the part. This is still valid for bisection because form
    // and word are the first two keys of OrdrePaires.
    auto it = std::lower_bound(c.Paires.begin(), c.Paires.end(), p, [](const auto& a, const auto& b) {
      return NoForme48(a) != NoForme48(b) ? NoForme48(a) < NoForme48(b) : a.NoMot < b.NoMot;
    });
    return it != c.Paires.end() && NoForme48(*it) == NoForme48(p) && it->NoMot == p.NoMot;
  };
  // Words whose form is unknown in a part, collected once per part to spare a scan for each pair
  // tested.
  std::vector<std::set<std::uint32_t>> motsSeuls(parties.size());
  for (std::size_t i = 0; i < parties.size(); ++i)
    for (const auto& p : parties[i].Paires)
      if (NoForme48(p) == kMasque48) motsSeuls[i].insert(p.NoMot);
  std::vector<PaireNoFormeNoMot> r;
  // For "all" and "except", the result is a subset of the first part, in its order and with its
  // pertinence and infos; those of the other parts are not copied. "Except" drops a pair as soon
  // as one later part holds it: A except B, C is A without the union of B and C.
  for (const auto& p : parties[0].Paires) {
    bool garde = true;
    for (std::size_t i = 1; i < parties.size() && garde; ++i) {
      const bool dedans = tient(parties[i], motsSeuls[i], p);
      garde = arbre.DonneGenre() == Genre::kTous ? dedans : !dedans;
    }
    if (garde) r.push_back(p);
  }
  conteneur.Paires = std::move(r);
}

// ---------------------------------------------------------------- the query text

std::shared_ptr<CritereRechercheAvancee> AnalyseRequeteAvancee(const kdt::ChaineN& requete) {
  struct Nom {
    const char* texte;
    const kdt::ChaineN* identifiant;
  };
  // The identifiers are held by address, and the tests below compare addresses (&id ==
  // &kCritereMot), so the table must point to the shared constants and not to copies.
  static const Nom kNoms[] = {{"mot", &kCritereMot},
                              {"categorie", &kCritereCategorieGrammaticale},
                              {"genre", &kCritereGenre},
                              {"nombre", &kCritereNombre},
                              {"graphie", &kCritereGraphieRectifiee},
                              {"lettres", &kCritereNombreDeLettres},
                              {"syllabes", &kCritereNombreDeSyllabes},
                              {"rime", &kCritereRime},
                              {"domaine", &kCritereDomaine},
                              {"niveau", &kCritereNiveauDeLangue},
                              {"origine", &kCritereLangueOrigine},
                              {"frequence", &kCritereFrequence},
                              {"proverbe", &kCritereProverbe}};
  // The first operator that matches the start of the text wins, so one that begins with the text
  // of another must stand before it; otherwise its last character would be read as part of the
  // value.
  static const kdt::ChaineN* const kOperateurs[] = {
      &kOperateurNEstPas,    &kOperateurInferieurOuEgal, &kOperateurSuperieurOuEgal, &kOperateurCommencePar,
      &kOperateurTerminePar, &kOperateurContient,        &kOperateurJoker,           &kOperateurAnagramme,
      &kOperateurEgal,       &kOperateurInferieur,       &kOperateurSuperieur};
  // Words of the query.
  std::vector<std::u16string> mots;
  std::u16string mot;
  // Blanks always separate terms. There is no quoting, so a value cannot contain one.
  for (char16_t c : requete.U16()) {
    if (kdt::UniCaractere::EstBlanc(c)) {
      if (!mot.empty()) mots.push_back(std::move(mot));
      // A moved string has no guaranteed content; clearing it makes the next word start empty.
      mot.clear();
    } else {
      mot += c;
    }
  }
  if (!mot.empty()) mots.push_back(std::move(mot));
  if (mots.empty()) throw ErreurRequeteAvancee("requête vide");

  auto terme = [&](const std::u16string& t) {
    const kdt::ChaineN texte(t);
    for (const Nom& n : kNoms) {
      const std::u16string nom = kdt::ChaineN(n.texte).U16();
      if (t.compare(0, nom.size(), nom) != 0) continue;
      const std::u16string reste = t.substr(nom.size());
      const kdt::ChaineN* op = nullptr;
      for (const kdt::ChaineN* o : kOperateurs)
        if (reste.compare(0, o->Longueur(), o->U16()) == 0) {
          op = o;
          break;
        }
      // A name not followed by an operator is not yet an error: the other names are tried first,
      // and the general message at the end is thrown if none fits.
      if (!op) continue;
      const kdt::ChaineN valeur(reste.substr(op->Longueur()));
      const std::string ici = "« " + texte.PreteUTF8() + " » : ";
      if (valeur.EstVide()) throw ErreurRequeteAvancee(ici + "valeur manquante");
      const kdt::ChaineN& id = *n.identifiant;
      // These three are stored as integers, which ValeurNombre requires; the others stay text.
      const bool numerique =
          &id == &kCritereNombreDeLettres || &id == &kCritereNombreDeSyllabes || &id == &kCritereFrequence;
      const bool ordre = op == &kOperateurInferieur || op == &kOperateurInferieurOuEgal || op == &kOperateurSuperieur ||
                         op == &kOperateurSuperieurOuEgal;
      const bool motif = op == &kOperateurCommencePar || op == &kOperateurTerminePar || op == &kOperateurContient ||
                         op == &kOperateurJoker || op == &kOperateurAnagramme;
      if (motif && &id != &kCritereMot) throw ErreurRequeteAvancee(ici + "opérateur réservé au critère « mot »");
      if (ordre && !numerique) throw ErreurRequeteAvancee(ici + "opérateur réservé aux nombres");
      if (&id == &kCritereRime && op != &kOperateurEgal) throw ErreurRequeteAvancee(ici + "« rime » prend « = »");
      if (&id == &kCritereProverbe && op != &kOperateurEgal)
        throw ErreurRequeteAvancee(ici + "« proverbe » prend « = »");
      ValeurRechercheAvancee v = valeur;
      if (numerique) {
        std::int64_t x = 0;
        for (char16_t c : valeur.U16()) {
          // The test on x before multiplying bounds the number however many digits are typed:
          // "12345" stops at its fifth digit, with x = 1234. "256" passes here and is refused by
          // the check after the loop. The limit of 255 matches the evaluator, which narrows the
          // value to one byte.
          if (c < u'0' || c > u'9' || x > 1000) throw ErreurRequeteAvancee(ici + "nombre attendu (0 à 255)");
          x = x * 10 + (c - u'0');
        }
        if (x > 255) throw ErreurRequeteAvancee(ici + "nombre attendu (0 à 255)");
        v = x;
      }
      if (&id == &kCritereMot) {
        // Wildcards are kept for the joker operator because ExecuteRequeteSimple turns the other
        // spelling operators into joker patterns, where a typed "*" would act as a wildcard.
        if (op == &kOperateurJoker) {
          const std::string raison = MotifJokerInvalide(valeur);
          if (!raison.empty()) throw ErreurRequeteAvancee(ici + raison);
        } else if (valeur.Contient(kdt::ChaineN("?")) || valeur.Contient(kdt::ChaineN("*"))) {
          throw ErreurRequeteAvancee(ici + "« ? » et « * » vont avec « ~= »");
        }
      }
      // Compares with the same function and argument as the evaluator, so a value accepted here is
      // recognised there. A name added to one of these lists must be added to EvalueCritereSimple
      // as well, or the query would pass and find nothing.
      auto valide = [&](std::initializer_list<const char*> admis) {
        for (const char* a : admis)
          if (ChainesEgales(valeur, kdt::ChaineN(a), 12)) return;
        std::string liste;
        for (const char* a : admis) liste += (liste.empty() ? "" : ", ") + std::string(a);
        throw ErreurRequeteAvancee(ici + "valeur inconnue (" + liste + ")");
      };
      if (&id == &kCritereCategorieGrammaticale)
        valide({"nom", "verbe", "adjectif", "adverbe", "pronom", "determinant", "preposition", "conjonction",
                "interjection", "nompropre", "prefixe", "suffixe"});
      if (&id == &kCritereGenre) valide({"m", "f", "epicene", "masculin", "feminin"});
      if (&id == &kCritereNombre) valide({"s", "p", "invariable", "singulier", "pluriel"});
      if (&id == &kCritereGraphieRectifiee) valide({"rectifiee", "traditionnelle"});
      if ((&id == &kCritereCategorieGrammaticale || &id == &kCritereGraphieRectifiee) && op != &kOperateurEgal &&
          op != &kOperateurNEstPas)
        throw ErreurRequeteAvancee(ici + "« = » ou « != » attendu");
      return std::make_shared<CritereRechercheAvancee>(std::make_shared<CritereSimpleRechercheAvancee>(id, *op, v));
    }
    throw ErreurRequeteAvancee("« " + texte.PreteUTF8() +
                               " » : terme attendu CRITERE OP VALEUR (critères : mot, categorie, genre, nombre, "
                               "graphie, lettres, syllabes, rime, domaine, niveau, origine, frequence, proverbe)");
  };

  using Genre = CritereRechercheAvancee::Genre;
  std::vector<std::shared_ptr<CritereRechercheAvancee>> alternatives;
  std::vector<std::shared_ptr<CritereRechercheAvancee>> positifs, negatifs;
  // Closes one alternative of "ou". For "categorie=nom non lettres=5 ou mot=chat", the first call
  // makes an "except" node of nom and lettres=5, the second a plain leaf, and the two go under a
  // "one of" node.
  auto ferme = [&] {
    // At least one positive term is required, as an exclusion needs a set to subtract from. This
    // also catches an "ou" at the start, at the end or doubled.
    if (positifs.empty())
      throw ErreurRequeteAvancee(negatifs.empty() ? "« ou » sans terme" : "« non » sans terme positif");
    std::shared_ptr<CritereRechercheAvancee> tous =
        positifs.size() == 1 ? positifs.front() : std::make_shared<CritereRechercheAvancee>(Genre::kTous, positifs);
    if (!negatifs.empty()) {
      // The positive part must come first: ExecuteRequete takes the first child as the base and
      // removes the others from it.
      negatifs.insert(negatifs.begin(), tous);
      tous = std::make_shared<CritereRechercheAvancee>(Genre::kSauf, negatifs);
    }
    alternatives.push_back(tous);
    positifs.clear();
    negatifs.clear();
  };
  bool non = false;
  for (const auto& m : mots) {
    if (m == u"ou") {
      if (non) throw ErreurRequeteAvancee("« non » sans terme");
      ferme();
    } else if (m == u"non") {
      if (non) throw ErreurRequeteAvancee("« non non »");
      non = true;
    } else {
      (non ? negatifs : positifs).push_back(terme(m));
      // "non" applies to the one term that follows it and must be repeated for the next.
      non = false;
    }
  }
  if (non) throw ErreurRequeteAvancee("« non » sans terme");
  // The last alternative has no "ou" after it and is closed here.
  ferme();
  return alternatives.size() == 1 ? alternatives.front()
                                  : std::make_shared<CritereRechercheAvancee>(Genre::kUnDe, alternatives);
}

// ---------------------------------------------------------------- evaluation

void OperateurRechercheAvanceeFR::ExecuteRequeteSimple(const CritereSimpleRechercheAvancee& q,
                                                       ConteneurPaireNoFormeNoMot& c,
                                                       DelegueInterruptionRecherche* delegue) const {
  if (Interrompre(delegue)) return;
  if (!(q.Identifiant() == kCritereMot)) return structure_.EvalueCritereSimple(q, c, delegue);
  const kdt::ChaineN v = q.ValeurTexte();
  const kdt::ChaineN& o = q.Operateur();
  if (o == kOperateurAnagramme) {
    const std::u16string cle = CleAnagramme(v.Vue());
    // A value that leaves no key gives no result instead of a lookup with an empty key.
    if (cle.empty()) return;
    kdt::AutomateAcycliqueMin::VecteurFormes items;
    structure_.AutomateAnagrammes().FormesPour(cle, items, OptionsAutomatePlus(q.Options()));
    std::vector<std::uint32_t> nos, mots;
    for (const auto& item : items) {
      nos.clear();
      structure_.LisEntreesAnagrammes(item.NoForme, nos);
      for (std::uint32_t f : nos) {
        structure_.DonneNosMotsPourNoForme(f, mots);
        // The position j of the word among those of its form is packed into the form number;
        // DonneMotsAvecRechercheAvancee takes it out again to pick the record. kMaxNoSensRA stands
        // in the sense byte, as no sense is singled out.
        for (std::uint32_t j = 0; j < mots.size(); ++j)
          c.Paires.push_back({structure_.ComposeNoFormeAvecIndice(f, j), kMaxNoSensRA, mots[j]});
      }
    }
    return;
  }
  // The other operators as joker patterns.
  kdt::ChaineN motif = v;
  // With "chat" the patterns are "chat*", "*chat" and "*chat*". For equality, joker and "different
  // from" the value is used as it is.
  if (o == kOperateurCommencePar) motif = v + kdt::ChaineN("*");
  if (o == kOperateurTerminePar) motif = kdt::ChaineN("*") + v;
  if (o == kOperateurContient) motif = kdt::ChaineN("*") + v + kdt::ChaineN("*");
  kdt::AutomateAcycliqueMin::VecteurFormes items;
  TrouveFormeDansAutomate(structure_.AutomateFormes(), motif, q.Options(), 0, items, delegue);
  if (o == kOperateurNEstPas) {
    // Every form but the spelling: through the exclusion of the tree.
    kdt::AutomateAcycliqueMin::VecteurFormes tous;
    // An empty prefix lists the whole automaton, so this operator costs far more than the others.
    // The matches are then removed by form number, not by text.
    structure_.AutomateFormes().FormesCommencant(std::u16string_view(), tous, {});
    std::unordered_set<std::uint32_t> exclus;
    for (const auto& i : items) exclus.insert(i.NoForme);
    items.clear();
    for (auto& t : tous)
      if (!exclus.count(t.NoForme)) items.push_back(std::move(t));
  }
  for (const auto& item : items) structure_.AjoutePairesPourNoForme(item.NoForme, c.Paires);
}

namespace {

// The rhyme criterion: the words rhyming with the value, each pair with the
// richness of its first (richest) rhyme and the rhyming key as info.
void EvalueRime(const Structure& s, const CritereSimpleRechercheAvancee& q, ConteneurPaireNoFormeNoMot& c) {
  const kdt::ChaineN mot = q.ValeurTexte();
  const std::uint64_t m = q.Options().Valeur(NombreCaracterePhonetiqueMinimal);
  const std::uint64_t x = q.Options().Valeur(NombreFormesPourRichesseRimeMaximal);
  std::set<std::uint32_t> exclus;  // the word itself
  // A word absent from the lexicon gives a negative number: nothing is excluded, and the rhymes
  // are still searched from its computed keys.
  if (std::int64_t no = s.NoFormePourForme(mot); no >= 0) {
    std::vector<InfoFormeFR> formes;
    s.DonneInfosFormeCompletes(static_cast<std::uint32_t>(no), formes, mot);
    for (const auto& f : formes) exclus.insert(f->NoMot);
  }
  std::vector<kdt::ChaineN> cles;
  std::size_t M = 0;
  for (const auto& k : rdicophon::ClesPhonetiquesInternes(mot)) {
    // Keys are reversed, so that a rhyme, a common ending, becomes a common prefix that the
    // automaton can look up. Pronunciations that give the same cleaned key are searched once.
    kdt::ChaineN u = dicophono::NettoieInverseePhonetique(k, false);
    if (u.EstVide() || std::find(cles.begin(), cles.end(), u) != cles.end()) continue;
    M = std::max(M, u.Longueur());
    cles.push_back(std::move(u));
  }
  std::vector<PaireNoFormeNoMot> S;
  auto insere = [&](PaireNoFormeNoMot p, const kdt::ChaineN& info) {
    auto it = std::lower_bound(S.begin(), S.end(), p, OrdrePaires);
    // A pair already in S keeps the pertinence of its first insertion, made while the compared
    // ending was longer, and merely gains the new key. S must stay sorted for this bisection.
    if (it == S.end() || !PairesEgales(*it, p)) it = S.insert(it, p);
    AjouteInfoAPaire(*it, {q.IDCritere, info}, *c.Infos);
  };
  std::vector<EntreePhonetiqueInverse> entrees;
  // p is the number of sounds removed from the start of the word, hence from the end of its
  // reversed key, so the richest rhymes are tried first.
  for (std::size_t p = 0; p < M; ++p) {
    // With M = 5 and m = 2, endings of 5, 4 and 3 sounds are tried; shorter ones are tried only
    // while nothing has been found.
    if (p + m >= M && !S.empty()) break;
    for (const auto& u0 : cles) {
      if (u0.Longueur() <= p) continue;
      const kdt::ChaineN u = u0.SousChaine(0, u0.Longueur() - p);
      // An ending without a vowel is not a rhyme and would match far too many words.
      if (!dicophono::ContientVoyellePhonetique(u.Vue())) continue;
      kdt::AutomateAcycliqueMin::VecteurFormes trouvees;
      s.AutomatePhonetiquesInverses().FormesCommencant(u.Vue(), trouvees, {});
      for (const auto& t : trouvees) {
        // Turned back into reading order, the form in which the key is shown with the result.
        const kdt::ChaineN lue(std::u16string(t.Forme.U16().rbegin(), t.Forme.U16().rend()));
        const std::size_t l = dicophono::ConvertisPhonetiqueSelonOptions(lue, 2).Longueur();
        entrees.clear();
        s.LisEntreesPhonetiquesInverses(t.NoForme, entrees);
        for (const auto& e : entrees) {
          if (!EstRegionPhonetiqueRetenue(s.DonneContextePerso(), e) || exclus.count(e.NoMot)) continue;
          // Example: an ending of 3 sounds and a key of length 5 give 3 * 256 + 250 = 1018. At
          // equal richness, a shorter key scores higher.
          const std::uint64_t pertinence = ((255 - (l % 256)) | ((u.Longueur() & kLongueurRichesseDansPertinence)
                                                                 << kDecalageBitRichesseDansPertinence)) &
                                           0xFFFF;
          insere({e.NoForme | (pertinence << 48), kMaxNoSensRA, e.NoMot}, lue);
        }
      }
      // A step that would add more than x pairs to those accepted is not taken, and c.Paires keeps
      // its last accepted state. With x = 100 and 40 pairs accepted, S is taken up to 140 pairs
      // and refused at 141. Zero means no limit.
      if (x != 0 && S.size() > x + c.Paires.size()) break;
      c.Paires = S;
    }
  }
}

}  // namespace

void RechercheDicoGrimoireFrancaisPrive::Structure::EvalueCritereSimple(const CritereSimpleRechercheAvancee& q,
                                                                        ConteneurPaireNoFormeNoMot& c,
                                                                        DelegueInterruptionRecherche*) const {
  const kdt::ChaineN& id = q.Identifiant();
  const kdt::ChaineN v = q.ValeurTexte();
  const kdt::ChaineN& o = q.Operateur();
  // Codes expected by EnregistrementsSelonOperateur; an operator not listed counts as equality
  // (2).
  auto operateur = [&] {
    if (o == kOperateurInferieur) return 0;
    if (o == kOperateurInferieurOuEgal) return 1;
    if (o == kOperateurSuperieurOuEgal) return 3;
    if (o == kOperateurSuperieur) return 4;
    if (o == kOperateurNEstPas) return 5;
    return 2;
  };
  auto egal = [&](const char* a) { return ChainesEgales(v, kdt::ChaineN(a), 12); };
  const bool negation = o == kOperateurNEstPas;
  if (id == kCritereCategorieGrammaticale) {
    // The class of each name (ClasseCategoriePourNoCateg).
    static const std::pair<const char*, std::uint8_t> kClasses[] = {
        {"nom", 1},    {"adjectif", 2},     {"adverbe", 3},  {"verbe", 4},    {"conjonction", 5}, {"preposition", 6},
        {"pronom", 7}, {"interjection", 8}, {"prefixe", 10}, {"suffixe", 11}, {"nompropre", 12},  {"determinant", 13}};
    // "Different from" works on the class keys: the pairs of all other classes are taken, class 0
    // included if the block has it. An unknown name gives nothing.
    for (const auto& [nom, classe] : kClasses)
      if (egal(nom)) RempliTableauPaireNombre(blocs_[7], operateur(), classe, c);
  } else if (id == kCritereNombreDeLettres) {
    // The value must lie between 0 and 255, which the query parser checks; the cast would turn 256
    // into 0.
    RempliTableauPaireNombre(blocs_[0], operateur(), static_cast<std::uint8_t>(q.ValeurNombre()), c);
  } else if (id == kCritereNombreDeSyllabes) {
    std::vector<std::uint32_t> nos;
    CollecteNosFormesSelonOperateur(bloc14_, static_cast<std::uint8_t>(q.ValeurNombre()), operateur(), nos);
    // The order decides which key is shown: Normalise keeps insertion order between equal pairs,
    // and the first info becomes the displayed text, so the key with the highest number wins.
    std::sort(nos.begin(), nos.end(), std::greater<>());
    std::vector<PaireNoFormeNoMot> S;
    std::vector<EntreePhonetiqueInverse> entrees;
    for (std::uint32_t no : nos) {
      const kdt::ChaineN inverse = automatePhonetiquesInverses_.FormePourNo(no);
      const kdt::ChaineN k(std::u16string(inverse.U16().rbegin(), inverse.U16().rend()));
      entrees.clear();
      LisEntreesPhonetiquesInverses(no, entrees);
      for (const auto& e : entrees) {
        if (!EstRegionPhonetiqueRetenue(contexte_, e)) continue;
        PaireNoFormeNoMot p{e.NoForme, kMaxNoSensRA, e.NoMot};
        S.push_back(p);
        // A word with several matching pronunciations is pushed once for each. Normalise later
        // merges these pairs and chains their keys.
        AjouteInfoAPaire(S.back(), {q.IDCritere, k}, *c.Infos);
      }
    }
    c.Paires = std::move(S);
  } else if (id == kCritereRime) {
    EvalueRime(*this, q, c);
  } else if (id == kCritereGraphieRectifiee) {
    // Bits 32 and 16 of the key mark the two spellings. "rectifiee" wants 32 without 16, so forms
    // valid in both are left out; "traditionnelle" takes any key with 16, those valid in both
    // included.
    if (egal("rectifiee"))
      CollectePairesSelonPredicat(
          blocs_[2], [](std::uint64_t k) { return (k & 48) == 32; }, c);
    if (egal("traditionnelle"))
      CollectePairesSelonPredicat(
          blocs_[2], [](std::uint64_t k) { return (k & 16) != 0; }, c);
  } else if (id == kCritereGenre) {
    const std::uint64_t g = egal("m") || egal("masculin")  ? 1
                            : egal("f") || egal("feminin") ? 2
                            : egal("epicene")              ? 3
                                                           : 0;
    // All bits of g must be present, so an epicene form (3) is found by "m", by "f" and by
    // "epicene", while a masculine one (1) is found by "m" alone. With negation the whole test is
    // reversed: "different from epicene" keeps keys 0, 1 and 2. A value of 0 means an unknown name
    // and gives nothing.
    if (g)
      CollectePairesSelonPredicat(
          blocs_[2], [&](std::uint64_t k) { return ((k & g) == g) != negation; }, c);
  } else if (id == kCritereNombre) {
    const std::uint64_t n = egal("s") || egal("singulier") ? 4
                            : egal("p") || egal("pluriel") ? 8
                            : egal("invariable")           ? 12
                                                           : 0;
    // Same test on the number bits: an invariable form (12) also answers to "s" and "p".
    if (n)
      CollectePairesSelonPredicat(
          blocs_[2], [&](std::uint64_t k) { return ((k & n) == n) != negation; }, c);
  } else if (id == kCritereProverbe) {
    // The words of the themes of the text (none without the proverb file).
    if (!v.EstVide())
      for (const auto& theme : DonneesThemesProverbesFR::Commun()->DonneThemes(v))
        RempliTableauPaireNombre(blocs_[10], 2, theme.ID, c);
  }
  // Domains, language levels, origin languages, frequencies: the free
  // lexicon has none, their blocks are empty.
}

kdt::ChaineN& RechercheDicoGrimoireFrancaisPrive::Structure::DonneFormeEtCategoriePourNoMot(
    kdt::ChaineN& sortie, std::uint32_t n, std::uint16_t* categorie) const {
  sortie = kdt::ChaineN();
  // Rows are 5 bytes long and indexed by word number. The end of row n, at 5 * (n + 1), must lie
  // in the file; otherwise the answer is an empty string and categorie is left untouched.
  if (n == 0 || n > kNoMotMax || positionNombresParMot_ + 5 * (std::uint64_t(n) + 1) > Fichier(4).Taille())
    return sortie;
  kdt::TamponMemoire vue(Fichier(4));
  vue.MetsPosition(positionNombresParMot_ + 5 * std::uint64_t(n));
  const auto v = static_cast<std::uint32_t>(vue.LisEntier(3));
  // This mark means a word without a form. It must be tested before the shift below, which would
  // make a form number of it.
  if (v == 0xFFFFFF) return sortie;
  if (categorie) *categorie = static_cast<std::uint16_t>(vue.LisEntier(2));
  // The low bit is a flag and the rest the form number: 21 means form 10 with its first letter put
  // in lower case.
  sortie = DonneFormePourNo(v >> 1);
  if ((v & 1) && !sortie.EstVide()) {
    std::u16string t = sortie.U16();
    t[0] = kdt::UniCaractere::Minuscule(t[0]);
    sortie = kdt::ChaineN(std::move(t));
  }
  return sortie;
}

void RechercheDicoGrimoireFrancaisPrive::Structure::EnumCriterePourNoMot(const kdt::ChaineN&, std::uint32_t noMot,
                                                                         std::uint8_t,
                                                                         std::vector<std::uint32_t>&) const {
  // The address table holds no word: the lexicon has no domains, language
  // levels or origin languages.
  if (noMot >= nbAdresses_) return;
}

void RechercheDicoGrimoireFrancais::DonneMotsAvecRechercheAvancee(const std::shared_ptr<CritereRechercheAvancee>& arbre,
                                                                  const OptionsRechercheDico& options,
                                                                  ListeFormesDico& resultats,
                                                                  DelegueInterruptionRecherche* delegue) const {
  // Cleared first, so that any early return, interruption included, leaves an empty list and not
  // the results of an earlier search.
  resultats.clear();
  if (!prive_ || !arbre) return;
  const auto& s = prive_->DonneStructure();
  // This writes into the tree, so the same tree must not serve two searches at once.
  arbre->Prepare();
  ConteneurPaireNoFormeNoMot c;
  ExecuteRequete(*arbre, OperateurRechercheAvanceeFR(s), c, delegue);
  if (c.Paires.empty()) return;
  for (auto& p : c.Paires)
    if (NoForme48(p) == kMasque48) {
      std::uint32_t f = 0;
      // Words known without a form get one now, with the pertinence bits preserved. If none is
      // found, the mark stays and the pair is skipped further down.
      if (s.NoFormeAvecIndicePourNoMot(p.NoMot, true, f))
        p.NoFormeAvecPertinence = (p.NoFormeAvecPertinence & ~kMasque48) | f;
    }
  if (Interrompre(delegue)) return;
  auto sansIndice = [&](const PaireNoFormeNoMot& p) {
    // The cast to 32 bits drops the pertinence before the word index is removed.
    return s.NoFormeSansIndice(static_cast<std::uint32_t>(p.NoFormeAvecPertinence));
  };
  std::sort(c.Paires.begin(), c.Paires.end(),
            [&](const auto& a, const auto& b) { return sansIndice(a) < sansIndice(b); });
  // Form number 0 counts as unresolved, except for word 39522, for which it is a real form.
  auto nonResolue = [](const PaireNoFormeNoMot& p) {
    return NoForme48(p) == kMasque48 || (NoForme48(p) == 0 && p.NoMot != 39522);
  };
  std::vector<std::uint32_t> L;
  L.reserve(c.Paires.size());
  // One entry per pair, with 0 for unresolved ones: E is read with the same index as c.Paires, so
  // dropping an entry here would attach records to the wrong pairs.
  for (const auto& p : c.Paires) L.push_back(nonResolue(p) ? 0 : sansIndice(p));
  if (Interrompre(delegue)) return;
  std::vector<ListeFormesDico> E;
  DonneMotPourNosStructure(s, L, E, delegue);
  if (Interrompre(delegue)) return;
  std::vector<kdt::ChaineN> I;
  arbre->ListeIdentifiants(I);
  std::shared_ptr<CritereSimpleRechercheAvancee> rime;
  // The option is read from the first rhyme criterion of the tree, not from the options of the
  // call.
  const bool V =
      arbre->TrouveCritereSimple(kCritereRime, &rime) && rime->Options().Active(NePasInclureFlexionsVerbales);
  std::map<std::uint16_t, std::size_t> parRichesse;
  if (V)
    for (const auto& p : c.Paires)
      ++parRichesse[static_cast<std::uint16_t>(Pertinence(p) >> kDecalageBitRichesseDansPertinence)];
  // Searching by spelling shows forms outside the active orthography too; other searches hide
  // them.
  const bool graphieOuMot =
      arbre->TrouveCritereSimple(kCritereGraphieRectifiee, nullptr) || arbre->TrouveCritereSimple(kCritereMot, nullptr);
  ListeResultatsDico liste(resultats);
  for (std::size_t i = 0; i < c.Paires.size() && i < E.size(); ++i) {
    const PaireNoFormeNoMot& p = c.Paires[i];
    if (nonResolue(p)) continue;
    const std::uint32_t h = s.IndicePourNoFormeAvecIndice(static_cast<std::uint32_t>(p.NoFormeAvecPertinence));
    // The index was packed when the pair was made; if the records loaded for the form do not cover
    // it, the search throws rather than show another word.
    if (h >= E[i].size()) kdt::exceptions::LanceIndexHorsBorne(h, E[i].size());
    auto f = std::static_pointer_cast<InfoFormeDicoFrancais>(E[i][h]);
    if (EstMotGabarit(*f) || (!f->ConvientAOrthographeActive(s.DonneContextePerso()) && !graphieOuMot)) continue;
    // A negative frequency becomes 0; its sign bits would otherwise overwrite the pertinence when
    // combined below.
    const std::int32_t frequence = std::max<std::int32_t>(0, f->InfoMot->OctetSigne);
    // The pertinence outweighs the frequency: 1018 with a frequency of 20 gives 1018 * 256 + 20 =
    // 260628.
    f->NoAnnexe =
        (static_cast<std::uint32_t>(Pertinence(p)) << kNbBitPourMaxFrequence) | static_cast<std::uint32_t>(frequence);
    OptionsRechercheDico filtre = options;
    // Verb inflections are hidden just for the richness levels with more than 10000 pairs, counted
    // before any filtering. A level with 300 rhymes keeps them, even with the option set on the
    // criterion. The value given by the caller for this option is replaced in both cases.
    filtre.Mets(
        NePasInclureFlexionsVerbales,
        V && parRichesse[static_cast<std::uint16_t>(Pertinence(p) >> kDecalageBitRichesseDansPertinence)] > 10000);
    if (!f->EstRetenuParFiltre(s.DonneContextePerso(), 0, filtre, kdt::ChaineN())) continue;
    f->IndicateurA = static_cast<std::uint8_t>(p.NoSensAvecInfos & 0xFF);
    f->ChaineSupplementaire = kdt::ChaineN();
    for (const auto* info : InfosDePaire(p, *c.Infos)) {
      // The number given by Prepare is an index into I, which is why both must come from the same
      // root.
      const std::size_t id = info->ChaineInfo & 0xFF;
      if (id >= I.size()) kdt::exceptions::LanceIndexHorsBorne(id, I.size());
      // The rhyme or syllable key found, shown with the form.
      const bool cle = I[id] == kCritereRime || I[id] == kCritereNombreDeSyllabes;
      // The first key of the chain is the one displayed; later ones go to ValeursRecherche alone.
      if (cle && f->ChaineSupplementaire.EstVide()) f->ChaineSupplementaire = info->Valeur;
      // Other criteria: an empty name and value.
      f->ValeursRecherche.emplace_back();
      if (cle) f->ValeursRecherche.back() = {I[id], info->Valeur};
    }
    liste.AjouteForme(f);
  }
}

}  // namespace rdico
