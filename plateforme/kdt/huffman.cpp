#include "kdt/huffman.h"

#include <string>

#include "kdt/exceptions.h"

namespace kdt {

std::uint64_t ProchainNombrePremier(std::uint64_t n) {
  if (n % 2 == 0) ++n;
  for (std::uint64_t c = n;; c += 2) {
    bool premier = true;
    for (std::uint64_t d = 3; d <= c / d; d += 2)
      if (c % d == 0) {
        premier = false;
        break;
      }
    if (premier) return c;
  }
}

// --- ReserveNoeuds ------------------------------------------------------------

ReserveNoeuds::ReserveNoeuds(std::uint64_t noeudsParBloc) : noeudsParBloc_(noeudsParBloc ? noeudsParBloc : 1) {}

NoeudCodeHuffman* ReserveNoeuds::AlloueNoeud() {
  NoeudCodeHuffman* n;
  if (!libres_.empty()) {
    n = libres_.back();
    libres_.pop_back();
  } else {
    std::uint64_t bloc = distribues_ / noeudsParBloc_, place = distribues_ % noeudsParBloc_;
    if (bloc >= blocs_.size()) AjusteNbBlocs(static_cast<std::size_t>(bloc + 1));
    if (bloc >= blocs_.size()) exceptions::LanceIndexHorsBorne(static_cast<std::size_t>(bloc), blocs_.size());
    ++distribues_;
    n = &blocs_[static_cast<std::size_t>(bloc)][static_cast<std::size_t>(place)];
  }
  *n = NoeudCodeHuffman{};
  return n;
}

void ReserveNoeuds::AjusteNbBlocs(std::size_t n) {
  while (blocs_.size() < n)
    blocs_.push_back(std::make_unique<NoeudCodeHuffman[]>(static_cast<std::size_t>(noeudsParBloc_)));
  while (blocs_.size() > n) blocs_.pop_back();
}

// --- TableCodesCaracteres -------------------------------------------------------

std::uint64_t TableCodesCaracteres::TrouveCase(std::uint16_t c, bool& trouve) const {
  trouve = false;
  if (!table_.ACellules()) return 0;
  std::uint8_t t = 0;
  const std::uint64_t i = table_.TrouveIndice(c, t);
  trouve = t != 0;
  return i;
}

// --- CodeHuffman ------------------------------------------------------------------

namespace {

[[noreturn]] void TableInvalide(const std::string& raison) {
  throw exceptions::Exception("Code de Huffman", "table de codes invalide : " + raison);
}

// Trie of the code words, before the real nodes are made.
struct NoeudProvisoire {
  int enfants[2] = {-1, -1};
  bool feuille = false;
  bool drapeau = false;
  char16_t caractere = 0;
};

void Insere(std::vector<NoeudProvisoire>& arbre, std::uint32_t bits, std::uint8_t nbBits, bool drapeau,
            char16_t caractere) {
  if (nbBits == 0 || nbBits > 32 || (nbBits < 32 && (bits >> nbBits) != 0))
    TableInvalide("mot de " + std::to_string(nbBits) + " bits");
  int n = 0;
  for (int k = nbBits - 1; k >= 0; --k) {
    if (arbre[n].feuille) TableInvalide("un mot en préfixe un autre");
    int b = (bits >> k) & 1;
    if (arbre[n].enfants[b] < 0) {
      arbre[n].enfants[b] = static_cast<int>(arbre.size());
      arbre.emplace_back();
    }
    n = arbre[n].enfants[b];
  }
  if (arbre[n].feuille || arbre[n].enfants[0] >= 0 || arbre[n].enfants[1] >= 0)
    TableInvalide("un mot en préfixe un autre");
  arbre[n].feuille = true;
  arbre[n].drapeau = drapeau;
  arbre[n].caractere = caractere;
}

// Makes the real nodes in post-order, the bit-0 subtree first.
NoeudCodeHuffman* Cree(const std::vector<NoeudProvisoire>& arbre, int i, ReserveNoeuds& reserve) {
  const NoeudProvisoire& p = arbre[static_cast<std::size_t>(i)];
  if (p.feuille) {
    NoeudCodeHuffman* f = reserve.AlloueNoeud();
    f->Drapeau = p.drapeau ? 1 : 0;
    f->Caractere = p.drapeau ? 0 : static_cast<std::uint16_t>(p.caractere);
    return f;
  }
  if (p.enfants[0] < 0 || p.enfants[1] < 0) TableInvalide("code incomplet");
  NoeudCodeHuffman* zero = Cree(arbre, p.enfants[0], reserve);
  NoeudCodeHuffman* un = Cree(arbre, p.enfants[1], reserve);
  NoeudCodeHuffman* n = reserve.AlloueNoeud();
  n->EnfantZero = zero;
  n->EnfantUn = un;
  return n;
}

}  // namespace

void CodeHuffman::Construis(const EntreeCodeHuffman* mots, std::size_t n, MotCodeHuffman drapeau) {
  if (Racine_) TableInvalide("code déjà construit");
  std::vector<NoeudProvisoire> arbre(1);
  arbre.reserve(2 * n + 2);
  for (std::size_t i = 0; i < n; ++i) {
    if (TableCodesCaracteres_.Trouve(static_cast<std::uint16_t>(mots[i].Caractere)))
      TableInvalide("caractère U+" + std::to_string(static_cast<unsigned>(mots[i].Caractere)) + " en double");
    Insere(arbre, mots[i].Bits, mots[i].NbBits, false, mots[i].Caractere);
    TableCodesCaracteres_.DonneCode(static_cast<std::uint16_t>(mots[i].Caractere)) = {mots[i].Bits, mots[i].NbBits};
  }
  Insere(arbre, drapeau.Bits, drapeau.NbBits, true, 0);
  ReserveNoeuds_.AjusteNbBlocs(
      static_cast<std::size_t>((arbre.size() + ReserveNoeuds_.NoeudsParBloc() - 1) / ReserveNoeuds_.NoeudsParBloc()));
  Racine_ = Cree(arbre, 0, ReserveNoeuds_);
  CodeDrapeau_ = drapeau;
}

// --- CodeHuffmanUniChaine -------------------------------------------------------------

namespace {

class EcrivainBits {
 public:
  explicit EcrivainBits(TamponEcriture& t) : t_(t) {}
  void Ecris(std::uint32_t bits, unsigned nb) {
    for (unsigned k = nb; k-- > 0;) {
      octet_ = static_cast<std::uint8_t>((octet_ << 1) | ((bits >> k) & 1));
      if (++remplis_ == 8) {
        t_.EcrisOctet(octet_);
        octet_ = 0;
        remplis_ = 0;
      }
    }
  }
  void Termine() {
    if (remplis_) t_.EcrisOctet(static_cast<std::uint8_t>(octet_ << (8 - remplis_)));
  }

 private:
  TamponEcriture& t_;
  std::uint8_t octet_ = 0;
  unsigned remplis_ = 0;
};

class LecteurBits {
 public:
  explicit LecteurBits(TamponMemoire& t) : t_(t) {}
  unsigned Lis() {
    if (restants_ == 0) {
      octet_ = t_.LisOctet();
      restants_ = 8;
    }
    --restants_;
    return (octet_ >> restants_) & 1;
  }

 private:
  TamponMemoire& t_;
  std::uint8_t octet_ = 0;
  unsigned restants_ = 0;
};

}  // namespace

std::uint64_t CodeHuffmanUniChaine::EncodeTouteLaChaineAvecLongueur(const ChaineN& texte,
                                                                    TamponEcriture& sortie) const {
  if (!Racine_) throw exceptions::Exception("Code de Huffman", "code vide");
  const std::size_t debut = sortie.Taille();
  SerialiseurVarElias::Ecris(sortie, texte.Longueur());
  EcrivainBits bits(sortie);
  for (char16_t c : texte.U16()) {
    if (const MotCodeHuffman* m = TableCodesCaracteres_.Trouve(static_cast<std::uint16_t>(c))) {
      bits.Ecris(m->Bits, m->NbBits);
    } else {
      bits.Ecris(CodeDrapeau_.Bits, CodeDrapeau_.NbBits);
      bits.Ecris(static_cast<std::uint16_t>(c), 16);
    }
  }
  bits.Termine();
  return sortie.Taille() - debut;
}

void CodeHuffmanUniChaine::DecodeLeFluxAvecLongueur(TamponMemoire& flux, ChaineN& texte) const {
  if (!Racine_) throw exceptions::Exception("Code de Huffman", "code vide");
  std::uint64_t n = SerialiseurVarElias::Lis64(flux);
  // Every character takes at least one bit.
  if (n > flux.Restant() * 8) flux.Endommage("chaîne codée de " + std::to_string(n) + " caractères au-delà de la fin");
  std::u16string r;
  r.reserve(static_cast<std::size_t>(n));
  LecteurBits bits(flux);
  for (std::uint64_t i = 0; i < n; ++i) {
    const NoeudCodeHuffman* p = Racine_;
    while (!p->EstFeuille()) p = bits.Lis() ? p->EnfantUn : p->EnfantZero;
    if (p->Drapeau) {
      std::uint16_t c = 0;
      for (int k = 0; k < 16; ++k) c = static_cast<std::uint16_t>((c << 1) | bits.Lis());
      r.push_back(static_cast<char16_t>(c));
    } else {
      r.push_back(static_cast<char16_t>(p->Caractere));
    }
  }
  texte = ChaineN(std::move(r));
}

}  // namespace kdt
