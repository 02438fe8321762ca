#include "dico/recherche/rimes.h"

#include <algorithm>
#include <set>
#include <string>

#include "dico/formes/info_forme_dico_francais.h"
#include "dico/formes/liste_resultats.h"
#include "dico/recherche/recherche_phonetique.h"
#include "dico/recherche/recherches_mots.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "kdt/exceptions.h"

namespace rdico {

using Formes = kdt::AutomateAcycliqueMin::VecteurFormes;
using Structure = RechercheDicoGrimoireFrancaisPrive::Structure;

std::size_t GroupeRimesImplFR::NbFormes() const {
  std::size_t n = 0;
  for (const auto& e : entrees_) n += e.Formes.size();
  return n;
}

void StructureRimesImplFR::AjouteGroupesRimes(GroupesRimes groupes) {
  for (auto& g : groupes) groupes_.push_back(std::move(g));
}

void StructureRimesImplFR::AjouteGroupesRimesMM(GroupesRimes groupes, bool locutions) {
  for (auto& g : groupes) (locutions ? groupesLocutions_ : groupes_).push_back(std::move(g));
}

void StructureRimesImplFR::ConsolideStructure() {
  for (auto& g : groupesLocutions_) groupes_.push_back(std::move(g));
  groupesLocutions_.clear();
}

const std::vector<PronomInverse>& PronomsInverses() {
  static const std::vector<PronomInverse> table = {
      {"je", u"Z", {21, 27, 33, 39, 57}},
      {"tu", u"ty", {22, 28, 34, 40, 58}},
      {"il", u"til", {23, 29, 35, 41, 59, 26, 32, 38, 44, 62}},
      {"elle", u"tèl", {23, 29, 35, 41, 59, 26, 32, 38, 44, 62}},
      {"on", u"tô", {23, 29, 35, 41, 59}},
      {"nous", u"nu", {24, 30, 36, 42, 60}},
      {"vous", u"vu", {25, 31, 37, 43, 61}},
  };
  return table;
}

namespace {

constexpr std::size_t kMaxCorrespondances = 10000;
constexpr std::size_t kFormesModeLimite = 60;
constexpr std::uint16_t kCategPrefixe = 2;
constexpr std::uint16_t kAttributApostrophe = 1228;

kdt::ChaineN Inverse(std::u16string_view t) { return kdt::ChaineN(std::u16string(t.rbegin(), t.rend())); }

struct OrdreCorrespondance {
  bool operator()(const kdt::AutomateAcycliqueMin::_Forme& a, const kdt::AutomateAcycliqueMin::_Forme& b) const {
    return a.NoForme != b.NoForme ? a.NoForme < b.NoForme : a.Forme < b.Forme;
  }
};
using Vus = std::set<kdt::AutomateAcycliqueMin::_Forme, OrdreCorrespondance>;

// One rhyme search: the searched word, the structure and the seen set.
class RechercheRimes {
 public:
  RechercheRimes(const Structure& s, const InfoFormeDicoFrancais* mot) : s_(s), mot_(mot) {
    if (mot_ && mot_->EstInfoMotBit(10)) Exclus(DernierMot(mot_->Forme), exclus_);
  }

  // Stored keys that begin with `debut` (a reversed ending), unseen, marked
  // seen; false (nothing marked) beyond the match bound unless `tout`.
  bool Nouvelles(const kdt::AutomateAcycliqueMin& automate, const kdt::ChaineN& debut, bool tout, Formes& sortie,
                 Vus& vus) const {
    Formes trouvees;
    kdt::AutomateAcycliqueMin::OptionRecherche o;
    o.MaxResultats = tout ? 0 : kMaxCorrespondances + 1;
    automate.FormesCommencant(debut.Vue(), trouvees, o);
    if (!tout && trouvees.size() > kMaxCorrespondances) return false;
    for (auto& t : trouvees)
      if (vus.insert(t).second) sortie.push_back(std::move(t));
    return true;
  }

  // The rhyme entries of the matches: single words and locutions.
  void CollecteEntreesRimes(const kdt::AutomateAcycliqueMin& automate, const kdt::DonneesIndexeesParNo& index,
                            const Formes& correspondances, std::vector<EntreeRime>& simples,
                            std::vector<EntreeRime>& locutions, const std::vector<std::uint8_t>& filtre,
                            const kdt::ChaineN& texteAjoute) const {
    (void)automate;
    const std::uint32_t representant = mot_ ? mot_->DonneNoMotRepresentant() : 0;
    std::vector<EntreePhonetiqueInverse> entrees;
    for (const auto& c : correspondances) {
      entrees.clear();
      LisEntrees(index, c.NoForme, entrees);
      std::erase_if(entrees, [&](const EntreePhonetiqueInverse& e) {
        return (representant && e.NoMot == representant) || !EstRegionPhonetiqueRetenue(s_.DonneContextePerso(), e);
      });
      if (entrees.empty()) continue;
      std::vector<std::uint32_t> nos;
      for (const auto& e : entrees) nos.push_back(s_.NoFormeSansIndice(e.NoForme));
      std::vector<ListeFormesDico> listes;
      DonneMotPourNosStructure(s_, nos, listes, nullptr);
      ListeFormesDico uns, locs;
      ListeResultatsDico listeUns(uns), listeLocs(locs);
      for (std::size_t i = 0; i < entrees.size(); ++i) {
        const std::uint32_t h = s_.IndicePourNoFormeAvecIndice(entrees[i].NoForme);
        if (h >= listes[i].size()) kdt::exceptions::LanceIndexHorsBorne(h, listes[i].size());
        auto f = std::static_pointer_cast<InfoFormeDicoFrancais>(listes[i][h]);
        if (!Retenue(*f, filtre)) continue;
        (f->EstInfoMotBit(10) ? listeLocs : listeUns).AjouteForme(f);
      }
      const kdt::ChaineN phonetique = Inverse(c.Forme.Vue()) + texteAjoute;
      if (!uns.empty()) simples.push_back({phonetique, std::move(uns)});
      if (!locs.empty()) locutions.push_back({phonetique, std::move(locs)});
    }
  }

 private:
  void LisEntrees(const kdt::DonneesIndexeesParNo& index, std::uint32_t no,
                  std::vector<EntreePhonetiqueInverse>& entrees) const {
    if (&index == &s_.IndexPhonetiquesInverses()) return s_.LisEntreesPhonetiquesInverses(no, entrees);
    kdt::TamponMemoire vue;
    const std::uint32_t c = index.PositionnePourNo(no, vue);
    for (std::uint32_t i = 0; i < c && i < 255; ++i) {
      EntreePhonetiqueInverse e;
      e.NoMot = static_cast<std::uint32_t>(vue.LisEntier(3));
      e.NoForme = static_cast<std::uint32_t>(vue.LisEntier(3));
      e.Regions = vue.LisOctet();
      entrees.push_back(e);
    }
  }

  static kdt::ChaineN DernierMot(const kdt::ChaineN& texte) {
    std::size_t debut = texte.Longueur();
    while (debut > 0 && !kdt::UniCaractere::EstSeparateurDeMots(texte[debut - 1])) --debut;
    kdt::ChaineN m = texte.SousChaine(debut);
    m.Minusculise();
    return m;
  }

  // The representative words of a spelling's exact forms.
  void Exclus(const kdt::ChaineN& forme, std::set<std::uint32_t>& sortie) const {
    const std::int64_t no = s_.NoFormePourForme(forme);
    if (no < 0) return;
    std::vector<InfoFormeFR> formes;
    s_.DonneInfosFormeCompletes(static_cast<std::uint32_t>(no), formes, forme);
    for (const auto& f : formes) sortie.insert(f->DonneNoMotRepresentant());
  }

  // A locution that ends with the searched word, or whose last word is it.
  bool EstLocutionLieeAuMot(const InfoFormeDicoFrancais& locution) const {
    if (!mot_) return false;
    const kdt::ChaineN& texte = mot_->InfoMot->ChaineMot.EstVide() ? mot_->Forme : mot_->InfoMot->ChaineMot;
    const kdt::ChaineN& l = locution.Forme;
    if (l.Longueur() > texte.Longueur() && ChaineTerminePar(l, texte, 4) &&
        kdt::UniCaractere::EstSeparateurDeMots(l[l.Longueur() - texte.Longueur() - 1]))
      return true;
    std::set<std::uint32_t> derniers;
    Exclus(DernierMot(l), derniers);
    for (std::uint32_t m : derniers)
      if (m == mot_->DonneNoMotRepresentant() || exclus_.count(m)) return true;
    return false;
  }

  bool Retenue(InfoFormeDicoFrancais& f, const std::vector<std::uint8_t>& filtre) const {
    if (f.InfoMot->NoCateg == kCategPrefixe) return false;
    if (!f.EstInfoMotBit(2) && !f.EstInfoMotBit(10)) return false;
    if (f.Forme.TerminePar(kdt::ChaineN(u"\u2019")) && f.TrouveAttribut(kAttributApostrophe, nullptr)) return false;
    if (exclus_.count(f.DonneNoMotRepresentant())) return false;
    if (f.EstInfoMotBit(10) && EstLocutionLieeAuMot(f)) return false;
    if (!filtre.empty()) {
      const bool porte = std::any_of(filtre.begin(), filtre.end(), [&](std::uint8_t n) { return f.ContientFlexion(n); });
      if (!porte) return false;
      if (std::find(filtre.begin(), filtre.end(), 21) != filtre.end() && f.Forme.TerminePar(kdt::ChaineN("e")))
        return false;
    }
    return true;
  }

  const Structure& s_;
  const InfoFormeDicoFrancais* mot_;
  std::set<std::uint32_t> exclus_;
};

std::size_t NbFormes(const std::vector<EntreeRime>& entrees) {
  std::size_t n = 0;
  for (const auto& e : entrees) n += e.Formes.size();
  return n;
}

void ChercheRimesParRichesse(const Structure& s, const RechercheRimes& r, const kdt::ChaineN& inverse, bool limite,
                             bool tout, bool& plus, GroupesRimes& groupes, GroupesRimes& locutions) {
  Vus vus;
  std::size_t rassemblees = 0;
  for (std::size_t n = inverse.Longueur(); n >= 1; --n) {
    if (limite && rassemblees >= kFormesModeLimite) break;
    const kdt::ChaineN fin = inverse.SousChaine(0, n);
    if (!dicophono::ContientVoyellePhonetique(fin.Vue())) continue;
    Formes nouvelles;
    if (!r.Nouvelles(s.AutomatePhonetiquesInverses(), fin, tout, nouvelles, vus)) {
      plus = true;
      continue;
    }
    std::vector<EntreeRime> simples, locs;
    r.CollecteEntreesRimes(s.AutomatePhonetiquesInverses(), s.IndexPhonetiquesInverses(), nouvelles, simples, locs, {},
                           kdt::ChaineN(""));
    const kdt::ChaineN lue = Inverse(fin.Vue());
    if (!simples.empty()) {
      rassemblees += NbFormes(simples);
      groupes.push_back(std::make_unique<GroupeRimesImplFR>(std::move(simples), lue, lue, GroupeRimesImplFR::kRime,
                                                            kdt::ChaineN("")));
    }
    if (!locs.empty() && !limite)
      locutions.push_back(
          std::make_unique<GroupeRimesImplFR>(std::move(locs), lue, lue, GroupeRimesImplFR::kRime, kdt::ChaineN("")));
  }
}

void ChercheRimesPronomInverse(const Structure& s, const RechercheRimes& r, const kdt::ChaineN& inverse, bool tout,
                               bool& plus, GroupesRimes& groupes) {
  Vus vus;
  for (const PronomInverse& p : PronomsInverses()) {
    const kdt::ChaineN phonetique(p.Phonetique);
    const kdt::ChaineN c = Inverse(phonetique.Vue());
    if (!inverse.CommencePar(c)) continue;
    const kdt::ChaineN reste = inverse.SousChaine(c.Longueur());
    for (std::size_t n = reste.Longueur(); n >= 1; --n) {
      const kdt::ChaineN fin = reste.SousChaine(0, n);
      if (!dicophono::ContientVoyellePhonetique(fin.Vue()) && !dicophono::ContientVoyellePhonetique(c.Vue())) continue;
      Formes nouvelles;
      if (!r.Nouvelles(s.AutomatePhonetiquesInverses(), fin, tout, nouvelles, vus)) {
        plus = true;
        continue;
      }
      std::vector<EntreeRime> simples, locs;
      r.CollecteEntreesRimes(s.AutomatePhonetiquesInverses(), s.IndexPhonetiquesInverses(), nouvelles, simples, locs,
                             p.Flexions, phonetique);
      if (simples.empty()) continue;
      const kdt::ChaineN lue = Inverse(fin.Vue()) + phonetique;
      groupes.push_back(std::make_unique<GroupeRimesImplFR>(std::move(simples), lue, lue, GroupeRimesImplFR::kRime,
                                                            kdt::ChaineN(p.Pronom)));
    }
  }
}

void ChercheRimesJeInverse(const Structure& s, const RechercheRimes& r, const kdt::ChaineN& cle,
                           const kdt::ChaineN& inverse, GroupesRimes& groupes) {
  if (cle.EstVide() || cle[cle.Longueur() - 1] != u'Z' || inverse.Longueur() < 2) return;
  Vus vus;
  for (std::size_t n = inverse.Longueur(); n >= 2; --n) {
    const kdt::ChaineN fin = inverse.SousChaine(0, n);
    if (!dicophono::ContientVoyellePhonetique(fin.Vue())) continue;
    Formes nouvelles;
    r.Nouvelles(s.AutomateRimesJeInverse(), fin, true, nouvelles, vus);
    std::vector<EntreeRime> simples, locs;
    r.CollecteEntreesRimes(s.AutomateRimesJeInverse(), s.IndexRimesJeInverse(), nouvelles, simples, locs, {},
                           kdt::ChaineN(""));
    if (simples.empty()) continue;
    const kdt::ChaineN lue = Inverse(fin.Vue());
    groupes.push_back(std::make_unique<GroupeRimesImplFR>(std::move(simples), lue, lue, GroupeRimesImplFR::kRime,
                                                          kdt::ChaineN("je")));
  }
}

}  // namespace

std::unique_ptr<StructureRimesImplFR> RechercheDicoGrimoireFrancaisPrive::Structure::StructureRimesPourMot(
    const InfoFormeDicoFrancais* mot, kdt::ChaineN cle, bool limite, bool quasi, bool tout) const {
  const kdt::ChaineN inverse = dicophono::NettoieInverseePhonetique(cle, false);
  const RechercheRimes r(*this, mot);
  GroupesRimes groupes, locutions;
  bool plus = false;
  ChercheRimesParRichesse(*this, r, inverse, limite, tout, plus, groupes, locutions);
  auto structure = std::make_unique<StructureRimesImplFR>(contexte_, std::move(groupes), quasi, cle, plus);
  if (!limite) {
    GroupesRimes pronoms, je;
    ChercheRimesPronomInverse(*this, r, inverse, tout, plus, pronoms);
    structure->AjouteGroupesRimesMM(std::move(pronoms), false);
    ChercheRimesJeInverse(*this, r, cle, inverse, je);
    structure->AjouteGroupesRimesMM(std::move(je), false);
    structure->AjouteGroupesRimesMM(std::move(locutions), true);
    if (plus) structure->MetsAPlusDeResultats(true);
  }
  structure->ConsolideStructure();
  return structure;
}

}  // namespace rdico
