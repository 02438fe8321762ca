// The analyser's cache of main-dictionary answers.
#include "analex/reponses_dico_en_cache.h"

#include <cstring>
#include <utility>

#include "dico/formes/graphies_flexion.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "mots/mot.h"
#include "verbule/contexte_perso.h"
#include "verbule/recherche_dico.h"
#include "verbule/reglages_monolingues.h"

ReponsesDicoEnCache::ReponsesDicoEnCache() = default;
ReponsesDicoEnCache::~ReponsesDicoEnCache() = default;

void ReponsesDicoEnCache::Valide(const ContextePerso* contexte) {
  actif_ = true;
  cleValide_ = false;
  const rdico::InterfaceRechercheDico* recherche = contexte ? contexte->DonneRechercheDicoLangue(1) : nullptr;
  const ReglagesMonolingues* reglages = contexte ? contexte->DonneReglagesLangue(1) : nullptr;
  const Reglage* options =
      contexte && contexte->DonneReglagesGlobaux() ? contexte->DonneReglagesGlobaux()->DonneReglageOptions() : nullptr;
  const bool memesReglages = reglages ? reglages_ && reglages->Egal(*reglages_) : !reglages_;
  const bool memesOptions = options ? options_ && options->Egal(*options_) : !options_;
  if (recherche == recherche_ && memesReglages && memesOptions) return;
  reponses_.Vide();
  sansReponse_.Vide();
  formesPossibles_.Vide();
  graphies_.Vide();
  modeles_.Vide();
  ++noCleModele_;
  recherche_ = recherche;
  reglages_.reset(reglages ? reglages->Clone() : nullptr);
  options_ = options ? options->Clone() : nullptr;
}

namespace {

// The four 16-bit parts of the flags, then the text.
void EcrisCle(kdt::CleHachee<std::u16string>& sortie, const kdt::ChaineN& texte, std::uint64_t cle) {
  std::u16string& v = sortie.valeur;
  v.clear();
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<char16_t>(cle >> (16 * i)));
  v.append(texte.U16());
  sortie.Mets();
}

}  // namespace

const ReponsesDicoEnCache::Formes* ReponsesDicoEnCache::Trouve(const rdico::InterfaceRechercheDico* recherche,
                                                               const kdt::ChaineN& texte, std::uint64_t cle) {
  cleValide_ = actif_ && recherche && recherche == recherche_;
  if (!cleValide_) return nullptr;
  EcrisCle(cle_, texte, cle);
  static const Formes kAucune;
  const Formes* formes = reponses_.Trouve(cle_);
  if (!formes && sansReponse_.Trouve(cle_)) formes = &kAucune;
  if (formes) cleValide_ = false;
  return formes;
}

ReponsesDicoEnCache::Modele::Modele() = default;
ReponsesDicoEnCache::Modele::~Modele() = default;
ReponsesDicoEnCache::Modele::Modele(Modele&&) noexcept = default;
ReponsesDicoEnCache::Modele& ReponsesDicoEnCache::Modele::operator=(Modele&&) noexcept = default;

void ReponsesDicoEnCache::Modele::clear() {
  mot.reset();
  forme.reset();
}

namespace {

// Two records that give the same reading: all but the occurrence (start,
// end, cost) alike; the attribute and descriptor lists by their sizes only
// (records of one dictionary form with the same word, texts and
// inflections have the same lists).
bool MemeContenu(const rdico::InfoFormeDicoFrancais& a, const rdico::InfoFormeDicoFrancais& b) {
  const auto codes = [](const rdico::InfoFormeDicoFrancais& f) { return f.CodesAjoutes.get(); };
  return a.InfoMot == b.InfoMot && a.NoMot == b.NoMot && a.NoMotRepresentant == b.NoMotRepresentant &&
         a.NoSupplementaire == b.NoSupplementaire && a.Info == b.Info && a.NoAnnexe == b.NoAnnexe &&
         a.ValeurSignee == b.ValeurSignee && a.NoVariante == b.NoVariante && a.IndicateurA == b.IndicateurA &&
         a.IndicateurB == b.IndicateurB && a.IndicateurC == b.IndicateurC && a.OctetEntree == b.OctetEntree &&
         a.Marque == b.Marque && a.PaireIndicateurs[0] == b.PaireIndicateurs[0] &&
         a.PaireIndicateurs[1] == b.PaireIndicateurs[1] &&
         std::memcmp(a.NosFlexions.data(), b.NosFlexions.data(), sizeof a.NosFlexions) == 0 &&
         (codes(a) ? codes(b) && *codes(a) == *codes(b) : !codes(b)) && a.Attributs.size() == b.Attributs.size() &&
         a.Descripteurs.size() == b.Descripteurs.size() && a.ValeursRecherche.size() == b.ValeursRecherche.size() &&
         a.Forme == b.Forme && a.FormeCanonique == b.FormeCanonique && a.ChaineSupplementaire == b.ChaineSupplementaire;
}

}  // namespace

const Mot* ReponsesDicoEnCache::TrouveModele(const rdico::InfoFormeDicoFrancais& forme, std::uint8_t ecart,
                                             bool majuscule, const kdt::ChaineN& texte, std::uint64_t& numero) {
  numero = 0;
  if (!actif_ || texte.Longueur() > 0xFFFF) return nullptr;
  std::u16string& v = cleModele_.valeur;
  v.clear();
  const auto adresse = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&forme));
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<char16_t>(adresse >> (16 * i)));
  v.push_back(static_cast<char16_t>(ecart | (majuscule ? 0x100u : 0u)));
  v.append(texte.Vue());
  cleModele_.Mets();
  if (const Modele* m = modeles_.Trouve(cleModele_); m && MemeContenu(*m->forme, forme)) return m->mot.get();
  numero = ++noCleModele_;
  return nullptr;
}

void ReponsesDicoEnCache::GardeModele(std::uint64_t numero, const rdico::InfoFormeDicoFrancais& forme, Mot* modele) {
  std::unique_ptr<Mot> garde(modele);
  if (!actif_ || numero == 0 || numero != noCleModele_ || !garde) return;
  Modele& m = modeles_.Insere(cleModele_);
  m.forme = forme.Clone();
  m.mot = std::move(garde);
}

void ReponsesDicoEnCache::Garde(const Formes& formes) {
  if (!cleValide_) return;
  cleValide_ = false;
  if (formes.empty())
    sansReponse_.Insere(cle_);
  else
    Copie(formes, reponses_.Insere(cle_));
}

void ReponsesDicoEnCache::Copie(const Formes& formes, Formes& sortie) {
  sortie.reserve(sortie.size() + formes.size());
  for (const auto& f : formes) sortie.push_back(f->Clone());
}

bool ReponsesDicoEnCache::PeutTrouverFormes(const rdico::InterfaceRechercheDico* recherche, const kdt::ChaineN& texte,
                                            std::uint64_t cle, const rdico::OptionsRechercheDico& options) {
  if (!recherche) return false;
  if (!actif_ || recherche != recherche_) return recherche->PeutTrouverFormes(texte, options);
  EcrisCle(cleForme_, texte, cle);
  if (const FormePossible* gardee = formesPossibles_.Trouve(cleForme_)) return gardee->oui;
  const bool oui = recherche->PeutTrouverFormes(texte, options);
  formesPossibles_.Insere(cleForme_).oui = oui;
  return oui;
}

const std::vector<kdt::ChaineN>& ReponsesDicoEnCache::GraphiesFlexion(const rdico::IdentiteFlexion& mot,
                                                                      const ContextePerso* contexte,
                                                                      std::uint16_t flexion) {
  const bool gardable = actif_ && contexte && contexte->DonneRechercheDicoLangue(1) == recherche_ && mot.IdentDico &&
                        *mot.IdentDico == rdico::kIdentDicoPlumeralFR;
  if (!gardable) {
    graphiesDemandees_.clear();
    rdico::DonneGraphiesFlexion(mot, graphiesDemandees_, contexte, flexion, 255, 4, false);
    return graphiesDemandees_;
  }
  if (const rdico::SourceGraphiesFlexion* source = rdico::DonneSourceGraphiesFlexion(); source != sourceGraphies_) {
    graphies_.Vide();
    sourceGraphies_ = source;
  }
  // The word read is the representative when there is one; the variant
  // plays no part over all variants.
  const std::uint32_t noMot = mot.NoMotRepresentant ? mot.NoMotRepresentant : mot.NoMot;
  const std::uint64_t cle = std::uint64_t{noMot} | std::uint64_t{flexion} << 32 | std::uint64_t{mot.AjusteCasse} << 48 |
                            std::uint64_t{mot.CasseMinuscule} << 49;
  if (const Graphies* gardees = graphies_.Trouve(cle)) return gardees->liste;
  Graphies& nouvelles = graphies_.Insere(cle);
  rdico::DonneGraphiesFlexion(mot, nouvelles.liste, contexte, flexion, 255, 4, false);
  return nouvelles.liste;
}
