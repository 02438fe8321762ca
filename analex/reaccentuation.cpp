// The re-accentuation table and object: loading, keys, life cycle.
#include "analex/reaccentuation.h"

#include <atomic>
#include <cstring>

#include "constantes/emplacement_fichiers_fr.h"
#include "kdt/fichiers.h"
#include "kdt/operations.h"
#include "kdt/serialiseurs.h"
#include "verbule/noms_fichiers.h"

namespace {

// Built when the library loads, released in the reverse order.
TableProbMotCateg tableProbMotCateg;
kdt::FichierMMap fichierProbMotCateg;
kdt::OperationUnique chargementProbMotCateg;
std::atomic<const TableProbMotCateg*> tablePourTests{nullptr};

}  // namespace

void Reaccentuation::ChargeTable(const kdt::UniChemin& chemin, kdt::FichierMMap& fichier, TableProbMotCateg& table) {
  table.clear();
  fichier = kdt::FichierMMap(chemin, kdt::FichierMMap::Controle::Somme);
  kdt::TamponMemoire flux(fichier);
  const std::uint64_t n = kdt::SerialiseurVarElias::Lis64(flux);
  // Each entry takes at least 7 bytes: a count larger than that is damage.
  if (n > flux.Restant() / 7) flux.Endommage(std::to_string(n) + " entrées annoncées");
  if (n > table.capacity()) table.reserve(static_cast<std::size_t>(n));
  for (std::uint64_t i = 0; i < n; ++i) {
    const std::uint64_t l = kdt::SerialiseurVarElias::Lis64(flux);
    if (l > flux.Restant() / 2) flux.Endommage("clé de " + std::to_string(l) + " unités");
    // A key starts at an even offset (the mapping is page-aligned): a zero
    // byte pads the offset after an odd-length count.
    if ((flux.Position() & 1) != 0 && flux.LisOctet() != 0) flux.Endommage("octet d’alignement non nul");
    const auto* cle = reinterpret_cast<const char16_t*>(flux.LisOctets(2 * l + 2));
    if (cle[l] != 0) flux.Endommage("clé sans zéro final");
    float valeur;
    std::memcpy(&valeur, flux.LisOctets(sizeof valeur), sizeof valeur);
    // The file is written in key order: the hint at the end makes each
    // insertion constant time (an out-of-order key still goes to its place).
    table.emplace_hint(table.end(), std::u16string_view(cle, static_cast<std::size_t>(l)), valeur);
  }
  if (flux.Restant() != 0) flux.Endommage(std::to_string(flux.Restant()) + " octets après la dernière entrée");
}

bool Reaccentuation::InitSurFilPrincipal() {
  chargementProbMotCateg([] {
    const kdt::UniChemin chemin =
        kdt::RoutinesGenerales::DonneCheminPourTypRep(EmplacementFichiersFR::Commun()->RepDicos(), kNomProbMotCateg);
    if (!chemin.Existe()) return;
    ChargeTable(chemin, fichierProbMotCateg, tableProbMotCateg);
  });
  return true;
}

const TableProbMotCateg& Reaccentuation::Table() {
  const TableProbMotCateg* t = tablePourTests.load(std::memory_order_acquire);
  return t ? *t : tableProbMotCateg;
}

void Reaccentuation::InstalleTablePourTests(const TableProbMotCateg* table) {
  tablePourTests.store(table, std::memory_order_release);
}

Reaccentuation::Reaccentuation(const ModeleDeLangueJ1* modele) : modeleCategories(modele) {}

Reaccentuation::~Reaccentuation() = default;

void Reaccentuation::Reinitialise() {
  faisceauChemins.clear();
  tableFormesTapees.Vide();
  cacheNgrams.clear();
  tableCandidats.Vide();
  decalageFenetre = 0;
}

kdt::ChaineN Reaccentuation::CleNormalisee(const kdt::ChaineN& graphie) {
  kdt::ChaineN k = graphie;
  k.Minusculise();
  std::u16string u = k.Libere();
  for (char16_t& c : u) c = kdt::UniCaractere::EstApostrophe(c) ? u'\'' : kdt::UniCaractere::SansAccent(c);
  return kdt::ChaineN(std::move(u));
}

void Reaccentuation::ProposeAccentuations(const ContextePerso* contexte, const kdt::ChaineN& texte,
                                          const FormesDico& formes, FormesDico& propositions, int decalage) {
  PrepareTexte(texte, decalage);
  std::vector<SegmentAccent> segments;
  CollecteCandidats(contexte, segments, formes);
  CherchePlusProbables(segments);
  ConstruitPropositions(contexte, ChoisitChemin(), propositions);
}
