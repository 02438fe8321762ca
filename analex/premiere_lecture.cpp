#include "analex/premiere_lecture.h"

const std::array<std::uint64_t, kNbMotsFixes + 1> EmpreintePosition::masquesMotsFixes_ = [] {
  std::array<std::uint64_t, kNbMotsFixes + 1> bits{};
  for (int n = 1; n <= kNbMotsFixes; ++n) {
    const EntreeMotFixe& e = TableMotsFixes[n];
    std::uint64_t b = Bit(static_cast<std::uint32_t>(e.noMot));
    for (int i = 0; i < e.nbAutresNos; ++i)
      b |= Bit(static_cast<std::uint32_t>(NoMotsAutresFormes[e.premierAutreNo + i]));
    bits[static_cast<std::size_t>(n)] = b;
  }
  return bits;
}();

thread_local EmpreinteCommune* EmpreinteCommune::courante_ = nullptr;

void EmpreintePosition::Lis() const {
  d_->categories = d_->nos = d_->initiales = 0;
  d_->traits = {};
  d_->nbNos = 0;
  for (const Mot* m : liste_) {
    d_->categories |= Bit(m->DonneCategorie());
    const std::int32_t no = m->DonneNoMot();
    d_->nos |= Bit(static_cast<std::uint32_t>(no));
    if (d_->nbNos >= 0) {
      if (d_->nbNos < static_cast<int>(d_->listeNos.size()))
        d_->listeNos[static_cast<std::size_t>(d_->nbNos++)] = no;
      else
        d_->nbNos = -1;
    }
    const std::u16string_view forme = m->DonneChaine().Vue();
    if (!forme.empty()) d_->initiales |= Bit(forme.front());
    if (const Lexie* l = m->DonneLexie())
      for (const AttributLexie& a : l->Attributs()) {
        const auto code = static_cast<typTrait>(a.code);
        d_->traits[(code >> 6) & 1u] |= std::uint64_t{1} << (code & 63u);
      }
  }
  d_->version = analex_.DonneVersionListes();
}

thread_local ContenuDesListes* ContenuDesListes::courante_ = nullptr;

ContenuDesListes* ContenuDesListes::Pour(const Analex& analex) {
  ContenuDesListes* s = courante_;
  while (s && &s->analex_ != &analex) s = s->precedente_;
  return s;
}

bool ContenuDesListes::PeutAvoirTrait(const Analex& analex, typTrait t) {
  ContenuDesListes* s = Pour(analex);
  if (!s) return true;
  Reponse* r = &s->reponses_[0];
  for (Reponse& c : s->reponses_)
    if (c.trait == t || c.trait == 0) {
      r = &c;
      break;
    }
  const std::uint64_t version = analex.DonneVersionListes();
  if (r->trait == t && r->version == version) return r->oui;
  r->trait = t;
  r->version = version;
  r->oui = false;
  for (int p = 0; p < s->fin_ && !r->oui; ++p)
    for (const Mot* m : analex.LecturesParDebut(p))
      if (m->ATrait(t)) {
        r->oui = true;
        break;
      }
  return r->oui;
}

bool ContenuDesListes::PeutEtreCategorie(const Analex& analex, typCateg c) {
  ContenuDesListes* s = Pour(analex);
  if (!s) return true;
  if (const std::uint64_t version = analex.DonneVersionListes(); s->versionCategories_ != version) {
    s->categories_.reset();
    s->categorieHorsTable_ = false;
    for (int p = 0; p < s->fin_; ++p)
      for (const Mot* m : analex.LecturesParDebut(p)) {
        if (m->DonneCategorie() < kNbCategories)
          s->categories_.set(m->DonneCategorie());
        else
          s->categorieHorsTable_ = true;
      }
    s->versionCategories_ = version;
  }
  return c < kNbCategories ? s->categories_.test(c) : s->categorieHorsTable_;
}
