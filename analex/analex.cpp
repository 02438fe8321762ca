// The analyser's lifecycle: its tables, the saved states of nested analyses,
// and the driver that runs a segment through the states.
#include "analex/analex.h"
#include "analex/operations_analex.h"

#include <algorithm>
#include <memory>
#include <string>

#include "analex/formes_speciales_fr.h"
#include "analex/memo_adverbes.h"
#include "analex/predicats_lectures.h"
#include "analex/recherche_jeton.h"
#include "analex/reponses_dico_en_cache.h"
#include "mots/conjugaisons_retenues.h"
#include "mots/tables_lexie_en_cache.h"
#include "constantes/table_mots_fixes.h"
#include "kdt/exceptions.h"
#include "kdt/listes_pretees.h"
#include "kdt/textes_gardes.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/reserve_lectures.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

// Saved working state of a nested single-word analysis.
struct Analex::EtatSauve {
  kdt::ChaineN texteTravail, texteSegment;
  int positionCourante, debutImpose, frequenceLecturesJeton;
  bool rechercheCorrections;
  int debutTexteRecherche;
  bool correctionLecturesDouteuses, correctionLecturesRegionales, tolereAccents;
  int etat;
  std::uint16_t typeAnalyse;
  kdt::ChaineN texteAttache, motIntroducteur;
  std::uint8_t typeMotIntroducteur, valeurTrait1;
};

namespace {
// The readings' code makes its private analysers (the fixed-word cache's) through this.
[[maybe_unused]] const bool fabriqueInstallee =
    (InstalleFabriqueRelaisAnalex([](const ContextePerso* contexte) {
       return std::unique_ptr<RelaisAnalex>(std::make_unique<Analex>(contexte));
     }),
     true);

// An unknown word typed in lower case that sounds like a grammatical word
// («tro» for «trop») is more likely that word than a name: that homophone,
// weighed at least as the presumed proper noun, joins the first hand-over at
// full weight instead of waiting for a recovery, and the proper noun stays the
// weaker reading. `liste`: the readings starting at a position.
void AdmetHomophonesGrammaticaux(const ListeMots& liste) {
  const auto presume = std::find_if(liste.begin(), liste.end(), [](Mot* m) {
    return m->EstNonElimine() && m->DonneOrigine() != 3 && EstNomProprePresumeEnMinuscule(*m);
  });
  if (presume == liste.end()) return;
  for (Mot* m : liste) {
    const typCateg c = m->DonneCategorie();
    if (m->EstNonElimine() && m->DonneOrigine() == 3 && m->ATraitLexical67() &&
        m->DonnePourcentage() >= (*presume)->DonnePourcentage() && m->DonneFin() == (*presume)->DonneFin() && c != 45 &&
        c != 51 && c != 68 && c != 151 && (c < 204 || c > 208)) {
      m->MetsOrigine(2);
      m->MetsPourcentageMax();
    }
  }
}
}  // namespace

Analex::Analex(const ContextePerso* contexte) : contexte_(contexte), memoAdverbes_(std::make_unique<MemoAdverbes>()) {}

Analex::~Analex() { LibereLectures(); }

ReponsesDicoEnCache& Analex::DonneReponsesEnCache() {
  if (!reponsesEnCache_) reponsesEnCache_ = std::make_unique<ReponsesDicoEnCache>();
  return *reponsesEnCache_;
}

const ReglagesFR* Analex::DonneReglagesFR() const { return ReglagesFRDe(contexte_); }

bool Analex::Reinitialise() {
  etat_ = 4;
  typeAnalyse_ = 0;
  texteAttache_ = kdt::ChaineN();
  motIntroducteur_ = kdt::ChaineN();
  rechercheCorrections_ = correctionLecturesDouteuses_ = correctionLecturesRegionales_ = false;
  frequenceLecturesJeton_ = -1;
  std::fill(drapeauxJetons_.begin(), drapeauxJetons_.end(), 0u);
  return true;
}

void Analex::Recommence() {
  LibereLectures();
  etat_ = 4;
}

void Analex::LibereLectures() {
  phrase_ = nullptr;
  finSegmentFinTexte_ = -1;
  if (reponsesEnCache_) reponsesEnCache_->Suspend();
  // Kept whole for the thread's next copies of readings.
  for (Mot* m : lecturesTemporaires_) ReserveLectures::Rends(m);
  lecturesTemporaires_.clear();
  VideListesLectures();
  LibereInfosPositions();
  positionsVariantes_.clear();
  VideCompletions();
  plagesFormesSpeciales_.clear();
  lecturesEliminees_.clear();
  lecturesDouteuses_.clear();
  lecturesRetenues_.clear();
  lecturesEcartees_.clear();
  transmises_.clear();
  cheminsAlloues_ = false;
}

void Analex::VideCompletions() {
  // Bounded: a segment rarely sets aside readings at more positions.
  constexpr std::size_t kNoeudsGardes = 64;
  auto vide = [](auto& carte, auto& libres) {
    while (!carte.empty()) {
      auto noeud = carte.extract(carte.begin());
      if (libres.size() >= kNoeudsGardes) continue;
      noeud.mapped().clear();
      libres.push_back(std::move(noeud));
    }
  };
  // The texts' buffers go back to the thread's reserve (EntreeCompletion's
  // callers copy into kept ones).
  for (auto& [position, textes] : textesCompletion_)
    for (kdt::ChaineN& t : textes) kdt::GardeTexte(t);
  vide(textesCompletion_, textesCompletionLibres_);
  vide(lecturesCompletion_, lecturesCompletionLibres_);
}

void Analex::VideListesLectures() {
  const std::size_t fin = std::min(finListesOccupees_, lecturesParDebut_.size());
  for (std::size_t p = debutListesOccupees_; p < fin; ++p) {
    for (Mot* m : lecturesParDebut_[p]) ReserveLectures::Rends(m);
    lecturesParDebut_[p].clear();
    lecturesParFin_[p].clear();
  }
  debutListesOccupees_ = SIZE_MAX;
  finListesOccupees_ = 0;
  premiereFinAuxiliaire_ = INT_MAX;
  memoAdverbes_->lecturesEtrangeres = false;
  memoAdverbes_->Invalide();
}

void Analex::NoteCategorieChangee(const Mot& m) {
  // A filed reading lies in the list by end of its end.
  if (m.DonneCategorie() == 206) premiereFinAuxiliaire_ = std::min(premiereFinAuxiliaire_, std::max(0, m.DonneFin()));
  // Mot::Initialise tells its new category last: a reading made again is seen too.
  memoAdverbes_->NoteChangementA(m.DonneDebut());
}

void Analex::NoteEtatChange(const Mot& m) { memoAdverbes_->NoteChangementA(m.DonneDebut()); }

void Analex::MetsPhrase(PhraseImpl* phrase, Segment* segment) {
  phrase_ = phrase;
  derniersSignes_ = {};
  finSegmentFinTexte_ = -1;
  segment_ = segment;
  if (phrase_) RedimensionneTables(phrase_->NbJetons() + 1);
  if (segment_) {
    debutSegment_ = debutPlage_ = segment_->DonneDebut();
    finSegment_ = finPlage_ = segment_->DonneFin();
  }
}

void Analex::RedimensionneTables(int n) {
  const std::size_t taille = static_cast<std::size_t>(std::max(n, 0));
  // Added lists are the thread's spare ones, with their storage.
  if (lecturesParDebut_.size() < taille) AjusteNombreListesLectures(taille);
  if (drapeauxJetons_.size() < taille) drapeauxJetons_.resize(taille, 0u);
}

void Analex::AjusteNombreListesLectures(std::size_t n) {
  kdt::ListePretee<Mot*>::AjusteNombre(lecturesParDebut_, n, listesParDebutGardees_);
  kdt::ListePretee<Mot*>::AjusteNombre(lecturesParFin_, n, listesParFinGardees_);
  nbListes_ = lecturesParDebut_.size();
}

void Analex::VerifiePosition(int position) const {
  if (!DansTables(position))
    kdt::exceptions::LanceIndexHorsBorne(static_cast<std::size_t>(position), lecturesParDebut_.size());
}

void Analex::EmpileEtat(std::uint32_t mode) {
  // Moved, not copied: a nested look-up costs nothing per character of the
  // caller's text, and the caller's buffers survive it untouched.
  pileEtats_.push_back({std::move(texteTravail_), std::move(texteSegment_), positionCourante_, debutImpose_,
                        frequenceLecturesJeton_, rechercheCorrections_, debutTexteRecherche_,
                        correctionLecturesDouteuses_, correctionLecturesRegionales_, tolereAccents_, etat_,
                        typeAnalyse_, std::move(texteAttache_), std::move(motIntroducteur_), typeMotIntroducteur_,
                        valeurTrait1_});
  pileDrapeaux_.emplace_back(std::move(drapeauxJetons_), plusPetitEcart_);
  if (drapeauxLibres_.empty()) {
    drapeauxJetons_ = {};
  } else {
    drapeauxJetons_ = std::move(drapeauxLibres_.back());
    drapeauxLibres_.pop_back();
  }
  drapeauxJetons_.assign(1, 0u);
  texteAttache_ = motIntroducteur_ = kdt::ChaineN();
  positionCourante_ = 0;
  typeAnalyse_ = static_cast<std::uint16_t>(mode & 0xF0FF);
  etat_ = ((mode >> 8) & 0xF) == 1 ? 2 : 1;
  texteTravail_ = TexteLibre();
  texteSegment_ = TexteLibre();
  rechercheCorrections_ = false;
  // The caller's special-form spans wait in the slot of this depth, whose
  // buffer the nested analysis takes emptied.
  const std::size_t profondeur = pileEtats_.size() - 1;
  if (plagesSauvees_.size() <= profondeur) plagesSauvees_.resize(profondeur + 1);
  plagesSauvees_[profondeur].swap(plagesFormesSpeciales_);
  plagesFormesSpeciales_.clear();
  drapeauxJetons_[0] = (drapeauxJetons_[0] & ~(7u << 14)) | (1u << 13);
  plusPetitEcart_ = 30000;
}

kdt::ChaineN Analex::TexteLibre() {
  if (textesLibres_.empty()) return kdt::ChaineN(u"");
  std::u16string t = std::move(textesLibres_.back());
  textesLibres_.pop_back();
  t.clear();
  return kdt::ChaineN(std::move(t));
}

void Analex::DepileEtat() {
  if (pileEtats_.empty()) return;
  EtatSauve& e = pileEtats_.back();
  // Rebuilt in place rather than assigned: a short text returns to the very
  // bytes it left and a long one to its own buffer, so what the caller still
  // views of them is as it was.
  textesLibres_.push_back(texteTravail_.Libere());
  textesLibres_.push_back(texteSegment_.Libere());
  std::destroy_at(&texteTravail_);
  std::construct_at(&texteTravail_, std::move(e.texteTravail));
  std::destroy_at(&texteSegment_);
  std::construct_at(&texteSegment_, std::move(e.texteSegment));
  positionCourante_ = e.positionCourante;
  debutImpose_ = e.debutImpose;
  frequenceLecturesJeton_ = e.frequenceLecturesJeton;
  rechercheCorrections_ = e.rechercheCorrections;
  debutTexteRecherche_ = e.debutTexteRecherche;
  correctionLecturesDouteuses_ = e.correctionLecturesDouteuses;
  correctionLecturesRegionales_ = e.correctionLecturesRegionales;
  tolereAccents_ = e.tolereAccents;
  etat_ = e.etat;
  typeAnalyse_ = e.typeAnalyse;
  texteAttache_ = std::move(e.texteAttache);
  motIntroducteur_ = std::move(e.motIntroducteur);
  typeMotIntroducteur_ = e.typeMotIntroducteur;
  valeurTrait1_ = e.valeurTrait1;
  pileEtats_.pop_back();
  // The nested analysis's spans go with it; its buffer stays in the slot.
  plagesFormesSpeciales_.swap(plagesSauvees_[pileEtats_.size()]);
  drapeauxLibres_.push_back(std::move(drapeauxJetons_));
  drapeauxJetons_ = std::move(pileDrapeaux_.back().first);
  plusPetitEcart_ = pileDrapeaux_.back().second;
  pileDrapeaux_.pop_back();
}

// ---- Driver ------------------------------------------------------------------------

bool Analex::DemandeArret() const {
  CtrlCorr* ctrl = analyseur_ ? analyseur_->DonneCtrlCorr() : nullptr;
  return ctrl && ctrl->DemandeArret();
}

int Analex::Analyse(ContexteAnalyse* contexte, Segment* segment) {
  if (etat_ == 4 && segment && segment->DonneFin() - segment->DonneDebut() > kMaxJetonsSegment)
    throw kdt::exceptions::Exception(
        kdt::ChaineN("Analex"),
        kdt::ChaineN("segment de " + std::to_string(segment->DonneFin() - segment->DonneDebut()) +
                     " jetons : au plus " + std::to_string(kMaxJetonsSegment) + " par segment"));
  // Passes ask the same conjugations again; nothing here changes the
  // dictionaries or the user context.
  const ConjugaisonsRetenues retenues;
  // The censure setting, read once; the caller's (a nested Analyse) given back at the end.
  struct CensureRetenue {
    std::int8_t& valeur;
    const std::int8_t avant;
    ~CensureRetenue() { valeur = avant; }
  } censure{censure_, censure_};
  censure_ = EstCensureDemandee(contexte_) ? 1 : 0;
  while (etat_ != 10) {
    switch (etat_) {
      case 4:
        EtatQuatre(segment);
        etat_ = 5;
        break;
      case 5:
        EtatCinq();
        break;
      case 6:
        maxErreursRecuperation_ = 0;
        TraiteSegmentsFormates(0);
        debutTexteRecherche_ = 0;
        RechercheMotsDuSegment();
        ScindeArticlesContractes();
        RetireVariantesDeCasse();
        GardeCasseDesNomsDeCommande(*this);
        CompleteTreillis();
        PresumePositionsSansLecture();
        etat_ = 7;
        break;
      case 7: {
        if (DemandeArret()) {
          bool qualifiee = false;
          for (int p = debutPlage_; p < finPlage_ && !qualifiee; ++p)
            for (Mot* m : LecturesParDebut(p))
              if (m->EstNonElimine() && (m->ATrait(1268) || m->ATrait(2115) || m->ATrait(2107))) {
                qualifiee = true;
                break;
              }
          if (!qualifiee) return 2;
        }
        PassesEtatSept(contexte);
        etat_ = 8;
        break;
      }
      case 8:
        // The sentence-wide flags of the per-position checks start empty for
        // every segment: a comparative word of an earlier one must not count.
        if (std::uint8_t* drapeaux = analyseur_ ? analyseur_->DonneDrapeauxLexicaux(contexte) : nullptr) *drapeaux = 0;
        AjouteLecturesNomsPropres(contexte);
        AppliqueVerificationsParPosition(contexte);
        etat_ = 9;
        break;
      case 9:
        for (int p = debutSegment_; p < finSegment_ && DansTables(p); ++p)
          AdmetHomophonesGrammaticaux(LecturesParDebut(p));
        ChoisitMeilleursChemins();
        RepartitLecturesPourAnalyseur(contexte, false);
        if (analyseur_ && !DemandeArret()) analyseur_->ParcourtCheminsInitiaux(contexte);
        // A passage typed twice is marked before parsing.
        if (analyseur_) analyseur_->DetecteRepetitions();
        etat_ = 10;
        break;
      default:
        // Not a segment state (the single-word modes never enter the driver).
        return 0;
    }
  }
  return 0;
}

void Analex::EtatQuatre(Segment* segment) {
  segment_ = segment;
  phrase_ = segment ? segment->DonnePhrase() : nullptr;
  finSegmentFinTexte_ = -1;
  DonneReponsesEnCache().Valide(contexte_);
  InitialiseInfosPositions();
}

void Analex::EtatCinq() {
  if (phrase_ && segment_) {
    debutSegment_ = segment_->DonneDebut();
    finSegment_ = segment_->DonneFin();
    debutTexteSegment_ = segment_->DebutDansTextePhrase();
    finTexteSegment_ = segment_->FinDansTextePhrase();
    PrepareTexteSegment();
    cheminsAlloues_ = false;
    lecturesEliminees_.clear();
    lecturesDouteuses_.clear();
    lecturesRetenues_.clear();
    lecturesEcartees_.clear();
    debutPlage_ = debutSegment_;
    finPlage_ = finSegment_;
    positionCourante_ = debutSegment_;
    debutImpose_ = -1;
    recherchePhonetique_ = false;
  }
  CreeMotsSousSegments();
  CreeMotsTroisPoints();
  etat_ = 6;
  TraiteSegmentsFormates(1);
}

void Analex::PassesEtatSept(ContexteAnalyse* contexte) {
  TrieListesLectures();
  TraiteCapitalesDeuxLettres();
  // Same-form symbol readings: the flagged symbol gives way.
  for (int p = debutPlage_; p < finPlage_; ++p) {
    const ListeMots& liste = LecturesParDebut(p);
    // Most positions list no flagged symbol: their pairs are not compared.
    if (std::none_of(liste.begin(), liste.end(), [](const Mot* t) {
          return t->DonneCategorie() == 197 && t->EstDrapeauEtat1() && t->EstNonElimine();
        }))
      continue;
    for (Mot* s : liste)
      for (Mot* t : liste)
        if (s != t && t->DonneCategorie() == 197 && t->EstDrapeauEtat1() && !s->EstDrapeauEtat1() &&
            s->EstNonElimine() && t->EstNonElimine() && s->DonneNoMot() != t->DonneNoMot() &&
            s->DonneChaine() == t->DonneChaine())
          t->MetsEtat(1);
  }
  DetacheTiretInitial();
  VerifieElisions();
  TraiteMajusculesEtPonctuation();
  RetireLecturesEnDouble();
  TraiteConjonctionsEtPrepositions();
  ReserveSiEliseAIl();
  TraiteJetonsInconnus();
  EnchaineVerificationsFormes();
  VerifieLocutions();
  MarqueMotsRepetes();
  VerifieConfusionsLexicales(contexte);
  ProposeReaccentuations();
  AjouteMotsManquants();
  AjoutePropositionsNeuronales(contexte);
  TraiteAMajuscule();
  VerifieConfusionsFormesVerbales(contexte);
  TraiteSigles();
  TraiteChiffresEtLettres();
  VerifieMotsSepares();
  VerifieLocutionsAvecS();
  AjouteLecturePrepositionA();
  AjouteLecturesAutonymes();
  VerifieDeuxPoints();
  ArbitreLecturesMultiJetons();
}
