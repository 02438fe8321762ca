#include "verbule/guides.h"

#include <cctype>
#include <mutex>
#include <string>

namespace {
std::mutex mutexArticles;
kdt::UniChemin repertoireArticles;

std::string EnMinuscules(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

bool EstIndexe(const NoeudGuideImpl& n) { return n.DonneIdentifiant() && *n.DonneIdentifiant(); }

const std::vector<const NoeudGuideImpl*> kSansEnfants;
}  // namespace

void ArborescenceGuide::MonteRepertoireArticles(const kdt::UniChemin& base) {
  std::lock_guard<std::mutex> verrou(mutexArticles);
  repertoireArticles = base;
}

kdt::UniChemin ArborescenceGuide::RepertoireArticles() {
  std::lock_guard<std::mutex> verrou(mutexArticles);
  return repertoireArticles;
}

NoeudGuideImpl::NoeudGuideImpl(int noArticle, int noParent, std::u16string_view titre, std::u16string_view nomFichier,
                               bool drapeau, bool francaisAnglais, const char* identifiant,
                               std::initializer_list<IdArticle> voirAussi, std::initializer_list<IdArticle> equivalents,
                               Produits produits)
    : noArticle_(noArticle),
      noParent_(noParent),
      titre_(titre),
      nomFichier_(nomFichier),
      drapeau_(drapeau),
      francaisAnglais_(francaisAnglais),
      identifiant_(identifiant),
      voirAussi_(voirAussi),
      equivalents_(equivalents),
      produits_(produits) {}

ArborescenceGuideImpl::ArborescenceGuideImpl(const NoeudGuideImpl* noeuds, unsigned nbNoeuds)
    : noeuds_(noeuds), nbNoeuds_(nbNoeuds), enfants_(nbNoeuds), niveaux_(nbNoeuds, 0) {
  static constexpr const char* kIdentifiantsGuides[kNbGuides] = {
      "guide_ortho",  "guide_lex",  "guide_gramm", "guide_synt", "guide_ponct", "guide_style",
      "guide_redact", "guide_typo", "guide_phon",  "guide_hist", "guide_pdl",   "guide_francaisetanglais"};
  for (unsigned i = 0; i < nbNoeuds; ++i) {
    const NoeudGuideImpl& n = noeuds[i];
    if (!EstIndexe(n)) continue;
    parNumero_.emplace(n.DonneNoArticle(), i);
    parIdentifiant_.emplace(EnMinuscules(n.DonneIdentifiant()), i);
    if (i == 0) continue;
    // Parents come before their children; an unknown parent hangs the node on the root.
    auto p = n.DonneNoParent() == 0 ? parNumero_.end() : parNumero_.find(n.DonneNoParent());
    const std::size_t parent = p == parNumero_.end() ? 0 : p->second;
    enfants_[parent].push_back(&n);
    niveaux_[i] = niveaux_[parent] + 1;
  }
  for (int g = 0; g < kNbGuides; ++g) {
    auto it = parIdentifiant_.find(kIdentifiantsGuides[g]);
    if (it != parIdentifiant_.end()) guides_[g] = &noeuds[it->second];
  }
}

const NoeudGuideImpl* ArborescenceGuideImpl::TrouveNoeud(int article) const {
  auto it = parNumero_.find(article);
  return it == parNumero_.end() ? nullptr : &noeuds_[it->second];
}

const std::vector<const NoeudGuideImpl*>& ArborescenceGuideImpl::DonneEnfants(const NoeudGuideImpl& noeud) const {
  const std::size_t i = Position(noeud);
  return i < enfants_.size() ? enfants_[i] : kSansEnfants;
}

int ArborescenceGuideImpl::DonneNiveau(const NoeudGuideImpl& noeud) const {
  const std::size_t i = Position(noeud);
  return i < niveaux_.size() ? niveaux_[i] : 0;
}

const NoeudGuide* ArborescenceGuideImpl::DonneGuidePrincipal(int article) const {
  const NoeudGuideImpl* n = article == 0 ? nullptr : TrouveNoeud(article);
  // The array is a tree: each step goes up one level, so this ends.
  while (n && n->DonneNoParent() != 0) n = TrouveNoeud(n->DonneNoParent());
  return n;
}

const NoeudGuide* ArborescenceGuideImpl::DonneNoeudGuide(const ContextePerso&, int article) const {
  return TrouveNoeud(article);
}

kdt::UniChaine ArborescenceGuideImpl::DonneNomGuide(int numero) const {
  const NoeudGuideImpl* n = TrouveNoeud(numero);
  return n ? n->DonneNom() : kdt::UniChaine(u"");
}

const NoeudGuide* ArborescenceGuideImpl::DonnePremiereFeuille(const ContextePerso&) const {
  const NoeudGuideImpl* n = guides_[kOrthographe];
  while (n && !DonneEnfants(*n).empty()) n = DonneEnfants(*n).front();
  return n;
}

const NoeudGuide* ArborescenceGuideImpl::GuideFrancaisAnglais(const ContextePerso&) const {
  return guides_[kFrancaisAnglais];
}

int ArborescenceGuideImpl::TrouveNoArticle(const kdt::UniChaine& identifiant) const {
  auto it = parIdentifiant_.find(EnMinuscules(identifiant.PreteUTF8()));
  return it == parIdentifiant_.end() ? 0 : noeuds_[it->second].DonneNoArticle();
}

std::vector<IdArticle> ArborescenceGuideImpl::DonneVoirAussi(const ContextePerso&, int article) const {
  const NoeudGuideImpl* n = TrouveNoeud(article);
  return n ? n->VoirAussi() : std::vector<IdArticle>{};
}

std::vector<IdArticle> ArborescenceGuideImpl::DonneEquivalents(const ContextePerso&, int article) const {
  const NoeudGuideImpl* n = TrouveNoeud(article);
  return n ? n->Equivalents() : std::vector<IdArticle>{};
}

std::list<int> ArborescenceGuideImpl::TrouveNosArticles(const kdt::UniChaine& nomFichier) const {
  std::list<int> numeros;
  if (nomFichier.EstVide()) return numeros;
  for (unsigned i = 0; i < nbNoeuds_; ++i)
    if (EstIndexe(noeuds_[i]) && noeuds_[i].NomFichier() == nomFichier.Vue())
      numeros.push_back(noeuds_[i].DonneNoArticle());
  return numeros;
}

RechercheGuidesPropositions::RechercheGuidesPropositions(int langue, const EmplacementFichiers* emplacement,
                                                         kdt::UniChemin automate)
    : langue_(langue), emplacement_(emplacement), automate_(std::move(automate)) {}
