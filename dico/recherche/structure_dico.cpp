#include "dico/recherche/structure_dico.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "dico/recherche/index_locutions.h"
#include "dico/recherche/recuperation_forme_fr.h"
#include "kdt/cache_deux_generations.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers_partages.h"
#include "kdt/serialiseurs.h"
#include "kdt/stockages_gardes.h"

namespace rdico {

using kdt::SerialiseurVarElias::Lis32;
using kdt::SerialiseurVarElias::Lis64;

namespace {
// Width of one address of the address table.
constexpr std::uint64_t kTailleAdresse = 4;

void VerifieSignature(const kdt::FichierMMap& f, const char (&signature)[4]) {
  kdt::TamponMemoire vue(f);
  if (std::memcmp(vue.LisOctets(4), signature, 4) != 0) vue.Endommage("signature absente");
}
}  // namespace

RechercheDicoGrimoireFrancaisPrive::RechercheDicoGrimoireFrancaisPrive(const ContextePerso* contexte,
                                                                       RechercheDicoGrimoireFrancais* recherche,
                                                                       const std::array<kdt::UniChemin, 7>& chemins)
    : recherche_(recherche) {
  std::array<std::shared_ptr<const kdt::FichierMMap>, 7> fichiers;
  for (std::size_t i = 0; i < 7; ++i)
    fichiers[i] = kdt::OuvreFichierPartage(chemins[i], kdt::FichierMMap::Controle::Somme);
  structure_ = std::make_unique<Structure>(contexte, this, std::move(fichiers));
}

RechercheDicoGrimoireFrancaisPrive::~RechercheDicoGrimoireFrancaisPrive() = default;

namespace {
std::uint64_t NouveauNoInstance() {
  static std::atomic<std::uint64_t> suivant{1};
  return suivant.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

RechercheDicoGrimoireFrancaisPrive::Structure::Structure(const ContextePerso* contexte,
                                                         RechercheDicoGrimoireFrancaisPrive* prive,
                                                         std::array<std::shared_ptr<const kdt::FichierMMap>, 7> f)
    : contexte_(contexte), prive_(prive), fichiers_(std::move(f)), noInstance_(NouveauNoInstance()) {
  // File 1: forms, entries, word records, form data, then the further automata.
  const kdt::FichierMMap& f1 = Fichier(0);
  automateFormes_ = kdt::AutomateAcycliqueMin(f1, 0);
  automateFormes_.Option = true;
  indexEntrees_ = kdt::DonneesIndexeesParNo(f1, automateFormes_.DonneTailleTotal());
  if (indexEntrees_.NbNos() != automateFormes_.NbFormes())
    kdt::TamponMemoire(f1).Endommage("l'index des entrées ne suit pas l'automate des formes");
  blocMots_ =
      kdt::DonneesClefsEntierTriesSurDisque(f1, automateFormes_.DonneTailleTotal() + indexEntrees_.DonneTailleTotal());
  kdt::TamponMemoire vue(f1);
  vue.MetsPosition(blocMots_.Fin());
  std::uint64_t longueur = Lis64(vue);
  debutDonneesFormes_ = vue.Position();
  if (longueur > vue.Restant()) vue.Endommage("données des formes au-delà de la fin");
  finDonneesFormes_ = debutDonneesFormes_ + longueur;
  automatePourAnalyseA_ = kdt::AutomateAcycliqueMin(f1, finDonneesFormes_);
  std::uint64_t pos = finDonneesFormes_ + automatePourAnalyseA_.DonneTailleTotal();
  automateMotsEntiers_ = kdt::AutomateAcycliqueMin(f1, pos);
  pos += automateMotsEntiers_.DonneTailleTotal();
  vue.MetsPosition(pos);
  std::uint64_t nbPetitsMots = Lis64(vue);
  if (nbPetitsMots > vue.Restant()) vue.Endommage("petits mots au-delà de la fin");
  for (std::uint64_t i = 0; i < nbPetitsMots; ++i) petitsMots_.push_back(kdt::SerialiseChaine::Lis(vue));
  automatePourAnalyseB_ = kdt::AutomateAcycliqueMin(f1, vue.Position());
  // The forms written backwards, for the tolerant search (a file written
  // before it held them ends here: it is searched without them).
  if (const std::uint64_t fin = vue.Position() + automatePourAnalyseB_.DonneTailleTotal(); fin < f1.Taille()) {
    automateFormesInverses_ = kdt::AutomateAcycliqueMin(f1, fin);
    if (automateFormesInverses_.NbFormes() != automateFormes_.NbFormes())
      kdt::TamponMemoire(f1).Endommage("l'automate des formes inverses ne suit pas celui des formes");
    automateFormes_.AssocieInverse(&automateFormesInverses_);
  }
  lecteurValeurs_ = std::make_shared<const LecteurValeursDifferees>(fichiers_[0], debutDonneesFormes_);

  // File 3: word-token header.
  {
    kdt::TamponMemoire v3(Fichier(2));
    v3.LisU16();
    enteteJetons_.Parametre1 = v3.LisOctet();
    enteteJetons_.Parametre2 = v3.LisOctet();
    enteteJetons_.Valeur1 = Lis32(v3);
    std::uint64_t l = Lis64(v3);
    Lis64(v3);
    enteteJetons_.Debut = v3.Position();
    if (l > v3.Restant()) v3.Endommage("données des jetons au-delà de la fin");
    enteteJetons_.Fin = enteteJetons_.Debut + l;
  }

  // File 4: form-by-number index, when the file holds one.
  if (Fichier(3).Taille() > 0) {
    VerifieSignature(Fichier(3), kSignatureIndexFormes);
    indexFormes_.emplace(Fichier(3), 4);
    if (indexFormes_->NbNos() != automateFormes_.NbFormes())
      kdt::TamponMemoire(Fichier(3)).Endommage("index des formes d'une autre taille que l'automate");
  }

  // File 2: anagrams.
  automateAnagrammes_ = kdt::AutomateAcycliqueMin(Fichier(1), 0);
  indexAnagrammes_ = kdt::DonneesIndexeesParNo(Fichier(1), automateAnagrammes_.DonneTailleTotal());

  // File 5: advanced-search index.
  {
    const kdt::FichierMMap& f5 = Fichier(4);
    kdt::TamponMemoire v5(f5);
    nbBitsForme_ = v5.LisOctet();
    nbBitsIndice_ = v5.LisOctet();
    if (nbBitsForme_ == 0 || nbBitsForme_ + nbBitsIndice_ > 32) v5.Endommage("largeurs des numéros de forme");
    masqueForme_ = static_cast<std::uint32_t>((std::uint64_t(1) << nbBitsForme_) - 1);
    masqueIndice_ = static_cast<std::uint32_t>((std::uint64_t(1) << nbBitsIndice_) - 1);
    std::array<std::uint64_t, 14> decalagesBlocs;
    for (auto& d : decalagesBlocs) d = Lis32(v5);
    std::uint64_t nosFormes = Lis32(v5);
    positionFormesParMot_ = Lis64(v5);
    positionNombresParMot_ = Lis64(v5);
    positionListesOctets_ = Lis64(v5);
    std::uint64_t adresses = Lis32(v5), rimes = Lis32(v5), phonetiques = Lis32(v5), bloc14 = Lis32(v5),
                  encyclopedie = Lis32(v5), filtres = Lis32(v5);
    const std::uint64_t B = v5.Position();
    for (std::size_t i = 0; i < 14; ++i) blocs_[i] = kdt::DonneesClefsEntierTriesSurDisque(f5, B + decalagesBlocs[i]);
    donneesNosFormes_ = kdt::DonneesSimpleIndexeesParNo(f5, B + nosFormes);
    positionFormesParMot_ += B;
    positionNombresParMot_ += B;
    positionListesOctets_ += B;
    if (positionFormesParMot_ > f5.Taille() || 3 * (std::uint64_t(kNoMotMax) + 1) > f5.Taille() - positionFormesParMot_)
      v5.Endommage("table des formes par mot hors du fichier");
    v5.MetsPosition(B + adresses);
    nbAdresses_ = Lis64(v5);
    positionAdresses_ = v5.Position();
    if (nbAdresses_ > v5.Restant() / kTailleAdresse) v5.Endommage("table des adresses au-delà de la fin");
    finAdresses_ = positionAdresses_ + nbAdresses_ * kTailleAdresse;
    automateRimesJeInverse_ = kdt::AutomateAcycliqueMin(f5, B + rimes);
    indexRimesJeInverse_ = kdt::DonneesIndexeesParNo(f5, B + rimes + automateRimesJeInverse_.DonneTailleTotal());
    automatePhonetiquesInverses_ = kdt::AutomateAcycliqueMin(f5, B + phonetiques);
    indexPhonetiquesInverses_ =
        kdt::DonneesIndexeesParNo(f5, B + phonetiques + automatePhonetiquesInverses_.DonneTailleTotal());
    bloc14_ = kdt::DonneesClefsEntierTriesSurDisque(f5, B + bloc14);
    automateInfosEncyclopediques_ = kdt::AutomateAcycliqueMin(f5, B + encyclopedie);
    blocFiltres_ = kdt::DonneesClefsEntierTriesSurDisque(f5, B + filtres);
  }

  // Files 6 and 7 belong to the phonetic and locution indexes.
  VerifieSignature(Fichier(5), kSignaturePhonetique);
  VerifieSignature(Fichier(6), kSignatureDefEtLoc);
  indexLocutions_ = std::make_unique<indexdefloc::IndexDefinitionsLocutions>(fichiers_[6], 4);
}

RechercheDicoGrimoireFrancaisPrive::Structure::~Structure() = default;

kdt::RecuperationForme RechercheDicoGrimoireFrancaisPrive::Structure::DonneRecuperationForme() const {
  return &RecuperationFormeFR;
}

// ---------------------------------------------------------------- look-ups

kdt::ChaineN RechercheDicoGrimoireFrancaisPrive::Structure::DonneFormePourNo(std::uint32_t no) const {
  if (indexFormes_) {
    kdt::TamponMemoire vue;
    if (!indexFormes_->PositionnePourNo(no, vue)) return kdt::ChaineN();
    return kdt::SerialiseChaine::Lis(vue);
  }
  return automateFormes_.FormePourNo(no);
}

std::int64_t RechercheDicoGrimoireFrancaisPrive::Structure::NoFormePourForme(const kdt::ChaineN& forme) const {
  return automateFormes_.NoPourForme(forme.Vue());
}

bool RechercheDicoGrimoireFrancaisPrive::Structure::NoFormeAvecIndicePourNoMot(std::uint32_t noMot, bool brut,
                                                                               std::uint32_t& valeur) const {
  if (noMot == 0 || noMot > kNoMotMax) return false;
  kdt::TamponMemoire vue(Fichier(4));
  vue.MetsPosition(positionFormesParMot_ + 3 * std::uint64_t(noMot));
  auto v = static_cast<std::uint32_t>(vue.LisEntier(3));
  if (v == kAucuneForme) return false;
  valeur = brut ? v : (v & masqueForme_);
  return true;
}

kdt::ChaineN RechercheDicoGrimoireFrancaisPrive::Structure::FormeCanoniquePourNoMot(std::uint32_t noMot) const {
  std::uint32_t f = 0;
  if (!NoFormeAvecIndicePourNoMot(noMot, false, f)) return kdt::ChaineN();
  return DonneFormePourNo(f);
}

kdt::ChaineN RechercheDicoGrimoireFrancaisPrive::Structure::ChainePourNoInfoEncyclopedique(std::uint32_t no) const {
  return automateInfosEncyclopediques_.FormePourNo(no);
}

kdt::ChaineN RechercheDicoGrimoireFrancaisPrive::Structure::FormePhonetiquePourNoForme(std::uint32_t no) const {
  kdt::ChaineN inverse = automatePhonetiquesInverses_.FormePourNo(no);
  if (inverse.EstNulle()) return inverse;
  std::u16string s = inverse.U16();
  return kdt::ChaineN(std::u16string(s.rbegin(), s.rend()));
}

void RechercheDicoGrimoireFrancaisPrive::Structure::NoMotsLocutionPourNoMot(std::uint32_t noMot,
                                                                            std::vector<std::uint32_t>& liste) const {
  const auto& bloc = blocs_[12];
  kdt::TamponMemoire vue = bloc.Vue();
  if (!bloc.Cherche(vue, noMot, true)) return;
  std::uint64_t n = Lis64(vue);
  if (n > vue.Restant() / 3) vue.Endommage("liste de locutions");
  for (std::uint64_t i = 0; i < n; ++i) {
    Lis64(vue);
    vue.LisOctet();
    liste.push_back(Lis32(vue));
  }
}

void RechercheDicoGrimoireFrancaisPrive::Structure::DonneNosMotsPourNoForme(std::uint32_t noForme,
                                                                            std::vector<std::uint32_t>& liste) const {
  liste.clear();
  kdt::TamponMemoire vue;
  if (!donneesNosFormes_.PositionnePourNo(noForme, vue)) return;
  std::uint64_t n = Lis64(vue);
  if (n > vue.Restant()) vue.Endommage("liste des homographes");
  for (std::uint64_t i = 0; i < n; ++i) liste.push_back(Lis32(vue));
}

bool RechercheDicoGrimoireFrancaisPrive::Structure::AMotsComposes(std::uint32_t noMot) const {
  kdt::TamponMemoire vue = blocs_[1].Vue();
  return blocs_[1].Cherche(vue, noMot, false);
}

void RechercheDicoGrimoireFrancaisPrive::Structure::ComplementeSensParMot(
    std::vector<PaireNoFormeNoMot>& sortie, const std::vector<PaireNoFormeNoMot>& donnees) const {
  kdt::TamponMemoire vue(Fichier(4));
  vue.MetsPosition(positionListesOctets_);
  std::uint64_t m = Lis64(vue);
  if (m > vue.Restant() / 4) vue.Endommage("liste des sens par mot");
  std::size_t i = 0;
  for (std::uint64_t r = 0; r < m; ++r) {
    auto w = static_cast<std::uint32_t>(vue.LisEntier(3));
    std::uint64_t l = Lis64(vue);
    const std::uint8_t* s = vue.LisOctets(l);
    while (i < donnees.size() && donnees[i].NoMot < w) ++i;
    for (std::uint64_t j = 0; j < l; ++j) {
      while (i < donnees.size() && donnees[i].NoMot == w && (donnees[i].NoSensAvecInfos & 0xFF) < s[j]) ++i;
      if (i < donnees.size() && donnees[i].NoMot == w && (donnees[i].NoSensAvecInfos & 0xFF) == s[j])
        ++i;
      else
        sortie.push_back({kMaxNoFormeRA, s[j], w});
    }
  }
}

// ---------------------------------------------------------------- entries by number

void RechercheDicoGrimoireFrancaisPrive::Structure::DonneInfosFormePourNoForme(std::uint32_t noForme,
                                                                               const kdt::ChaineN& forme,
                                                                               std::vector<InfoFormeFR>& liste) const {
  kdt::TamponMemoire vue;
  std::uint32_t c = indexEntrees_.PositionnePourNo(noForme, vue);
  if (c > 255) vue.Endommage("plus de 255 entrées pour la forme " + std::to_string(noForme));
  std::size_t premier = liste.size();
  liste.reserve(premier + c);
  for (std::uint32_t i = 0; i < c; ++i) {
    auto f = std::make_shared<InfoFormeDicoFrancais>();
    f->InfoMot->IdentDico = kIdentDicoPlumeralFR;
    f->InfoMot->Lecteur = lecteurValeurs_;
    LisFormeEntree(debutDonneesFormes_, vue, *f);
    liste.push_back(std::move(f));
  }
  kdt::TamponMemoire vueMot = blocMots_.Vue();
  for (std::size_t i = premier; i < liste.size(); ++i) {
    InfoFormeDicoFrancais& f = *liste[i];
    if (blocMots_.Cherche(vueMot, f.NoMot, true)) LisMotEntree(debutDonneesFormes_, vueMot, *f.InfoMot);
    if (f.Info & 0x20) {
      // The entry's prefix, the spelling, then the rest of the entry, built
      // in one buffer.
      const std::u16string_view entree = f.Forme.Vue();
      const std::size_t l = std::min<std::size_t>(f.InfoMot->LongueurPrefixe, entree.size());
      std::u16string affixee;
      affixee.reserve(entree.size() + forme.Longueur());
      affixee.append(entree.substr(0, l)).append(forme.Vue()).append(entree.substr(l));
      f.Forme = kdt::ChaineN(std::move(affixee));
    } else {
      f.Forme = forme;
    }
  }
}

namespace {

// The complete records of the forms a thread read last, by structure, form
// number and spelling (kdt::CacheDeuxGenerations: the frequent forms stay).
// The sentence walk is handed the kept records themselves (DonneFormesPourNo);
// every other caller gets copies.
class CacheInfosFormes {
 public:
  static CacheInfosFormes& DuFil() {
    thread_local CacheInfosFormes cache;
    return cache;
  }
  // Looked up by a view of `forme`, which must stay alive until Garde: a
  // kept entry is found without copying the spelling.
  const std::vector<InfoFormeFR>* Trouve(std::uint64_t instance, std::uint32_t no, const kdt::ChaineN& forme) {
    vue_ = {instance, no, forme.Vue(), Hache{}(instance, no)};
    return cache_.Trouve(vue_);
  }
  // Keeps `formes` under the key last looked for: copies of them, or with
  // `tels` the records themselves.
  void Garde(const InfoFormeFR* formes, std::size_t n, bool tels) {
    cle_.valeur.instance = vue_.instance;
    cle_.valeur.no = vue_.no;
    cle_.valeur.forme.assign(vue_.forme);
    cle_.hache = vue_.hache;
    std::vector<InfoFormeFR>& gardees = cache_.Insere(cle_);
    gardees.reserve(n);
    // Kept long: the copies' blocks and texts are not the reserve's (kdt::HorsReserveDe).
    const kdt::AllocateurGarde<InfoFormeDicoFrancais>::HorsReserve horsReserveFormes;
    const kdt::StockagesGardes<std::u16string>::HorsReserve horsReserveTextes;
    for (std::size_t i = 0; i < n; ++i) gardees.push_back(tels ? formes[i] : formes[i]->Clone());
  }

 private:
  // Entries per generation: the forms of a few thousand sentences (the
  // prefixes their walks find) fit, some megabytes of records.
  static constexpr std::size_t kMaxEntrees = 8192;
  struct Cle {
    std::uint64_t instance = 0;
    std::uint32_t no = 0;
    std::u16string forme;
  };
  // By the dictionary and form number alone: the spelling follows from
  // them in the walk (a key of another spelling still compares unequal),
  // and the text is not read once more per prefix found.
  struct Hache {
    std::size_t operator()(std::uint64_t instance, std::uint32_t no) const {
      const std::uint64_t h = (instance * 0x9E3779B97F4A7C15ull) ^ no;
      return static_cast<std::size_t>(h ^ (h >> 29));
    }
    std::size_t operator()(const Cle& c) const { return (*this)(c.instance, c.no); }
  };
  // Hashed once per look-up.
  using CleHachee = kdt::CleHachee<Cle, Hache>;
  // The key looked for, the spelling borrowed.
  struct Vue {
    std::uint64_t instance = 0;
    std::uint32_t no = 0;
    std::u16string_view forme;
    std::size_t hache = 0;
  };
  struct HacheCles {
    using is_transparent = void;
    std::size_t operator()(const CleHachee& c) const noexcept { return c.hache; }
    std::size_t operator()(const Vue& v) const noexcept { return v.hache; }
  };
  struct EgalCles {
    using is_transparent = void;
    static bool Memes(const Cle& a, std::uint64_t instance, std::uint32_t no, std::u16string_view forme) {
      return a.no == no && a.instance == instance && kdt::MemesUnites(a.forme, forme);
    }
    bool operator()(const CleHachee& a, const CleHachee& b) const {
      return a.hache == b.hache && Memes(a.valeur, b.valeur.instance, b.valeur.no, b.valeur.forme);
    }
    bool operator()(const Vue& v, const CleHachee& c) const {
      return v.hache == c.hache && Memes(c.valeur, v.instance, v.no, v.forme);
    }
    bool operator()(const CleHachee& c, const Vue& v) const { return (*this)(v, c); }
  };
  Vue vue_;
  CleHachee cle_;
  kdt::CacheDeuxGenerations<CleHachee, std::vector<InfoFormeFR>, HacheCles, EgalCles> cache_{kMaxEntrees};
};

}  // namespace

void RechercheDicoGrimoireFrancaisPrive::Structure::LisInfosFormeCompletes(std::uint32_t noForme,
                                                                           std::vector<InfoFormeFR>& liste,
                                                                           const kdt::ChaineN& forme) const {
  std::size_t premier = liste.size();
  DonneInfosFormePourNoForme(noForme, forme, liste);
  for (std::size_t i = premier; i < liste.size(); ++i) {
    liste[i]->FormeCanonique = DonneFormePourNo(liste[i]->NoSupplementaire);
    liste[i]->InfoMot->ChaineMot = FormeCanoniquePourNoMot(liste[i]->NoMot);
    // Instance numbers stay below 2^24 and homographs below 256.
    liste[i]->IdentiteEntree =
        (noInstance_ << 40) | (static_cast<std::uint64_t>(i - premier) << 32) | static_cast<std::uint64_t>(noForme);
  }
}

void RechercheDicoGrimoireFrancaisPrive::Structure::DonneInfosFormeCompletes(std::uint32_t noForme,
                                                                             std::vector<InfoFormeFR>& liste,
                                                                             const kdt::ChaineN& forme) const {
  CacheInfosFormes& cache = CacheInfosFormes::DuFil();
  if (const std::vector<InfoFormeFR>* gardees = cache.Trouve(noInstance_, noForme, forme)) {
    // Copies: callers change the records they are given. A kept record holds
    // the occurrence the walk gave it last; a copy has none.
    // These callers change the records' content: their copies name no entry.
    for (const InfoFormeFR& f : *gardees) {
      liste.push_back(f->Clone());
      liste.back()->MetsOccurrence(0, 0, 0);
      liste.back()->IdentiteEntree = 0;
    }
    return;
  }
  std::size_t premier = liste.size();
  LisInfosFormeCompletes(noForme, liste, forme);
  cache.Garde(liste.data() + premier, liste.size() - premier, false);
  for (std::size_t i = premier; i < liste.size(); ++i) liste[i]->IdentiteEntree = 0;
}

void RechercheDicoGrimoireFrancaisPrive::Structure::DonneFormesPourNo(std::uint32_t noForme, const kdt::ChaineN& forme,
                                                                      ListeFormesDico& liste) const {
  CacheInfosFormes& cache = CacheInfosFormes::DuFil();
  if (const std::vector<InfoFormeFR>* gardees = cache.Trouve(noInstance_, noForme, forme)) {
    // A kept record that no one else holds is handed out; one still held
    // (met twice in one walk, or kept by a caller) is copied.
    for (const InfoFormeFR& f : *gardees) {
      if (f.use_count() == 1) {
        // What another thread did with the record before letting it go
        // happens before what this one does next.
        std::atomic_thread_fence(std::memory_order_acquire);
        liste.push_back(f);
      } else {
        liste.push_back(f->Clone());
      }
    }
    return;
  }
  // The thread's scratch list: a prefix walk calls this for every prefix found.
  thread_local std::vector<InfoFormeFR> formes;
  formes.clear();
  LisInfosFormeCompletes(noForme, formes, forme);
  cache.Garde(formes.data(), formes.size(), true);
  liste.insert(liste.end(), formes.begin(), formes.end());
  formes.clear();
}

bool RechercheDicoGrimoireFrancaisPrive::Structure::DonneInfoFormePourNoMot(std::uint32_t noMot,
                                                                            InfoFormeFR& sortie) const {
  std::uint32_t v = 0;
  if (!NoFormeAvecIndicePourNoMot(noMot, true, v)) return false;
  std::uint32_t h = IndicePourNoFormeAvecIndice(v), f = NoFormeSansIndice(v);
  kdt::ChaineN s = DonneFormePourNo(f);
  if (s.EstNulle()) return false;
  // The thread's scratch list, emptied before return: its storage stays.
  thread_local std::vector<InfoFormeFR> liste;
  liste.clear();
  DonneInfosFormeCompletes(f, liste, s);
  const bool trouve = h < liste.size();
  if (trouve) sortie = liste[h];
  liste.clear();
  return trouve;
}

void RechercheDicoGrimoireFrancaisPrive::Structure::LisEntreesPhonetiquesInverses(
    std::uint32_t no, std::vector<EntreePhonetiqueInverse>& liste) const {
  kdt::TamponMemoire vue;
  std::uint32_t c = indexPhonetiquesInverses_.PositionnePourNo(no, vue);
  for (std::uint32_t i = 0; i < c; ++i) {
    EntreePhonetiqueInverse e;
    e.NoMot = static_cast<std::uint32_t>(vue.LisEntier(3));
    e.NoForme = static_cast<std::uint32_t>(vue.LisEntier(3));
    e.Regions = vue.LisOctet();
    liste.push_back(e);
  }
}

void RechercheDicoGrimoireFrancaisPrive::Structure::LisEntreesAnagrammes(std::uint32_t no,
                                                                         std::vector<std::uint32_t>& liste) const {
  kdt::TamponMemoire vue;
  std::uint32_t c = indexAnagrammes_.PositionnePourNo(no, vue);
  for (std::uint32_t i = 0; i < c; ++i) liste.push_back(Lis32(vue));
}

void RechercheDicoGrimoireFrancaisPrive::Structure::AjoutePairesPourNoForme(
    std::uint32_t noForme, std::vector<PaireNoFormeNoMot>& paires) const {
  std::vector<std::uint32_t> mots;
  DonneNosMotsPourNoForme(noForme, mots);
  for (std::size_t j = 0; j < mots.size(); ++j)
    paires.push_back({ComposeNoFormeAvecIndice(noForme, static_cast<std::uint32_t>(j)), kMaxNoSensRA, mots[j]});
}

}  // namespace rdico
