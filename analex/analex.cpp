#include "analex/analex.h"
#include "analex/operations_analex.h"

#include <algorithm>
#include <string>

#include "analex/predicats_lectures.h"
#include "kdt/exceptions.h"
#include "mots/lexie.h"
#include "mots/mot.h"
#include "mots/table_mots_fixes.h"
#include "reglages/reglages_fr.h"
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
const ListeMots kListeVide;
}  // namespace

Analex::Analex(const ContextePerso* contexte) : contexte_(contexte) {}

Analex::~Analex() { LibereLectures(); }

const ReglagesFR* Analex::DonneReglagesFR() const {
  return contexte_ ? dynamic_cast<const ReglagesFR*>(contexte_->DonneReglagesLangue(1)) : nullptr;
}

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
  for (Mot* m : lecturesTemporaires_) delete m;
  lecturesTemporaires_.clear();
  for (ListeMots& l : lecturesParDebut_) {
    for (Mot* m : l) delete m;
    l.clear();
  }
  for (ListeMots& l : lecturesParFin_) l.clear();
  infosPositions_.clear();
  positionsVariantes_.clear();
  textesCompletion_.clear();
  lecturesCompletion_.clear();
  plagesFormesSpeciales_.clear();
  lecturesEliminees_.clear();
  lecturesDouteuses_.clear();
  lecturesRetenues_.clear();
  lecturesEcartees_.clear();
  transmises_.clear();
  matriceChemins_.clear();
  positionsSurChemin_.clear();
  cheminsAlloues_ = false;
}

void Analex::MetsPhrase(PhraseImpl* phrase, Segment* segment) {
  phrase_ = phrase;
  segment_ = segment;
  if (phrase_) RedimensionneTables(phrase_->NbJetons() + 1);
  if (segment_) {
    debutSegment_ = debutPlage_ = segment_->DonneDebut();
    finSegment_ = finPlage_ = segment_->DonneFin();
  }
}

void Analex::RedimensionneTables(int n) {
  const std::size_t taille = static_cast<std::size_t>(std::max(n, 0));
  if (lecturesParDebut_.size() < taille) {
    lecturesParDebut_.resize(taille);
    lecturesParFin_.resize(taille);
  }
  if (drapeauxJetons_.size() < taille) drapeauxJetons_.resize(taille, 0u);
}

void Analex::VerifiePosition(int position) const {
  if (!DansTables(position))
    kdt::exceptions::LanceIndexHorsBorne(static_cast<std::size_t>(position), lecturesParDebut_.size());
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
        RetireVariantesDeCasse();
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
        AjouteLecturesNomsPropres(contexte);
        AppliqueVerificationsParPosition(contexte);
        etat_ = 9;
        break;
      case 9:
        ChoisitMeilleursChemins();
        RepartitLecturesPourAnalyseur(contexte, false);
        if (analyseur_ && !DemandeArret()) analyseur_->ParcourtCheminsInitiaux(contexte);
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
  InitialiseInfosPositions();
}

void Analex::EtatCinq() {
  if (phrase_ && segment_) {
    debutSegment_ = segment_->DonneDebut();
    finSegment_ = segment_->DonneFin();
    debutTexteSegment_ = segment_->DebutDansTextePhrase();
    finTexteSegment_ = segment_->FinDansTextePhrase();
    PrepareTexteSegment();
    matriceChemins_.clear();
    positionsSurChemin_.clear();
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
  etat_ = 6;
  TraiteSegmentsFormates(1);
}

void Analex::PassesEtatSept(ContexteAnalyse* contexte) {
  TrieListesLectures();
  TraiteCapitalesDeuxLettres();
  // Same-form symbol readings: the flagged symbol gives way.
  for (int p = debutPlage_; p < finPlage_; ++p) {
    const ListeMots& liste = LecturesParDebut(p);
    for (Mot* s : liste)
      for (Mot* t : liste)
        if (s != t && s->EstNonElimine() && t->EstNonElimine() && s->DonneChaine() == t->DonneChaine() &&
            s->DonneNoMot() != t->DonneNoMot() && t->DonneCategorie() == 197 && !s->EstDrapeauEtat1() &&
            t->EstDrapeauEtat1())
          t->MetsEtat(1);
  }
  DetacheTiretInitial();
  VerifieElisions();
  TraiteMajusculesEtPonctuation();
  RetireLecturesEnDouble();
  TraiteConjonctionsEtPrepositions();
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
  AjouteLecturePrepositionA();
  AjouteLecturesAutonymes();
  VerifieDeuxPoints();
  ArbitreLecturesMultiJetons();
}

// ---- Segment preparation ---------------------------------------------------------------

void Analex::InitialiseInfosPositions() {
  if (!segment_) return;
  for (const auto& [s, e] : segment_->DonneIntervallesInclus())
    for (int p = s; p < e; ++p) {
      _typInfoPos& info = infosPositions_[p];
      info = _typInfoPos{};
      info.finIntervalle = e;
    }
}

namespace {
bool EstEspace(char16_t c) { return c == u' ' || c == 0xA0 || c == 0x202F || c == 0x2009 || c == u'\t'; }
}  // namespace

void Analex::PrepareTexteSegment() {
  const int n = phrase_->NbJetons() + 1;
  // Readings left by a segment that was not ended by Recommence go now, with
  // every list that points at them.
  transmises_.clear();
  lecturesCompletion_.clear();
  textesCompletion_.clear();
  positionsVariantes_.clear();
  for (auto& [p, info] : infosPositions_) info.lectures.clear();
  for (ListeMots& l : lecturesParDebut_) {
    for (Mot* m : l) delete m;
    l.clear();
  }
  for (ListeMots& l : lecturesParFin_) l.clear();
  lecturesParDebut_.assign(static_cast<std::size_t>(n), ListeMots());
  lecturesParFin_.assign(static_cast<std::size_t>(n), ListeMots());
  drapeauxJetons_.assign(static_cast<std::size_t>(n), 0u);
  typeAnalyse_ = 9;
  texteSegment_ = phrase_->DonneTexteOrig();
  std::u16string travail = texteSegment_.U16();

  int dernierNonVide = -1;
  for (int p = debutSegment_; p < finSegment_; ++p)
    if (phrase_->LgJetonDansTexteOrigAnalyse(p) > 0) dernierNonVide = p;

  // Lower-casing in place, one blank after each token.
  for (int p = debutSegment_; p < finSegment_; ++p) {
    const int L = phrase_->LgJetonDansTexteOrigAnalyse(p);
    if (L == 0) continue;
    const int o = phrase_->DebutJetonDansTexteOrigAnalyse(p);
    kdt::ChaineN jeton = texteSegment_.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(L));
    const std::uint8_t casse = rdico::MinusculiseChaine(jeton);
    drapeauxJetons_[static_cast<std::size_t>(p)] |= static_cast<std::uint32_t>(casse & 0xF) << 13;
    travail.replace(static_cast<std::size_t>(o), jeton.Longueur(), jeton.U16());
    if (p < dernierNonVide && static_cast<std::size_t>(o + L) < travail.size())
      travail[static_cast<std::size_t>(o + L)] = u' ';
  }

  // Apostrophes and euphonic links.
  auto car = [&](long i) -> char16_t {
    return i >= 0 && static_cast<std::size_t>(i) < travail.size() ? travail[static_cast<std::size_t>(i)] : 0;
  };
  auto premierNonVideDepuis = [&](int q) {
    while (q < finSegment_ && phrase_->LgJetonDansTexteOrigAnalyse(q) == 0) ++q;
    return q;
  };
  char16_t precedent = 0;
  for (int p = debutSegment_; p < finSegment_; ++p) {
    const int L = phrase_->LgJetonDansTexteOrigAnalyse(p);
    if (L == 0) continue;
    const int o = phrase_->DebutJetonDansTexteOrigAnalyse(p);
    const char16_t c = texteSegment_[static_cast<std::size_t>(o)];
    // The elision apostrophe that ends a word token is the dictionary's.
    const char16_t dernier = texteSegment_[static_cast<std::size_t>(o + L - 1)];
    if (L > 1 && kdt::UniCaractere::EstApostrophe(dernier)) travail[static_cast<std::size_t>(o + L - 1)] = u'\u2019';
    const int suivant = premierNonVideDepuis(p + 1);
    const bool aSuivant = suivant < finSegment_ && suivant <= dernierNonVide;
    // A one-letter link token keeps the apostrophe after it («s’», «t’»): that
    // apostrophe is the link character and the pronoun is the next token.
    const int apostropheIncluse = L == 2 && kdt::UniCaractere::EstApostrophe(dernier) ? 1 : 0;
    const char16_t lien = apostropheIncluse ? dernier : car(o + L);
    if (p != debutSegment_ && aSuivant) {
      if (kdt::UniCaractere::EstApostrophe(c)) {
        // The dictionary writes its apostrophes U+2019.
        if (phrase_->PremierCarDuJeton(suivant) != c && precedent != c) travail[static_cast<std::size_t>(o)] = u'\u2019';
      } else if (c == u'S' || c == u'Z' || c == u's' || c == u'z') {
        const char16_t x = car(o - 1), y = lien;
        const int q = p + 2 - apostropheIncluse;  // the «y» or «en» after the link
        if (EstTiretOuTDU(x) && (EstTiretOuTDU(y) || kdt::UniCaractere::EstApostrophe(y)) && p - 2 >= debutSegment_ &&
            q < finSegment_) {
          const int o2 = phrase_->DebutJetonDansTexteOrigAnalyse(q);
          const int L2 = phrase_->LgJetonDansTexteOrigAnalyse(q);
          const char16_t c2 = car(o2);
          if (L2 >= 1 && L2 <= 2 && (L2 == 1 ? c2 == u'y' : (c2 == u'e' && car(o2 + 1) == u'n'))) {
            MetsDrapeauJeton(premierNonVideDepuis(p - 1), 1u << 3, true);
            if (!EstTiretOuTDU(y)) {
              MetsDrapeauJeton(q, 1u << 17, true);
              MetsDrapeauJeton(q, 1u << 8, true);
            }
          }
        }
      } else if (c == u'T' || c == u't') {
        const char16_t x = car(o - 1), y = lien;
        int a = 0, b = 0;
        if (EstTiretOuTDU(x))
          a = -2;
        else if (EstEspace(x))
          a = -1;
        if (EstTiretOuTDU(y))
          b = 2;
        else if (EstEspace(y))
          b = (premierNonVideDepuis(suivant + 1) < finSegment_ && kdt::UniCaractere::EstApostrophe(car(o + L + 1))) ? 2 : 1;
        else if (kdt::UniCaractere::EstApostrophe(y))
          b = 2 - apostropheIncluse;
        if (a != 0 && b != 0 && p + a >= debutSegment_ && p + b < finSegment_) {
          const int ob = phrase_->DebutJetonDansTexteOrigAnalyse(p + b);
          const kdt::ChaineN w(travail.substr(static_cast<std::size_t>(ob),
                                              static_cast<std::size_t>(phrase_->LgJetonDansTexteOrigAnalyse(p + b))));
          if (w == kdt::ChaineN("il") || w == kdt::ChaineN("on") || w == kdt::ChaineN("ils") ||
              w == kdt::ChaineN("elle") || w == kdt::ChaineN("elles")) {
            const int premier = premierNonVideDepuis(p + a + 1);
            MetsDrapeauJeton(premier, 1u << 3, true);
            if (EstEspace(x)) MetsDrapeauJeton(premier, 1u << 12, true);
            if (!EstTDU(y)) {
              MetsDrapeauJeton(p + b, 1u << 17, true);
              if (!(EstEspace(y) && b == 1)) MetsDrapeauJeton(p + b, 1u << 8, true);
            }
          }
        }
      }
    }
    precedent = c;
  }
  texteTravail_ = kdt::ChaineN(std::move(travail));
}

void Analex::CreeMotsSousSegments() {
  if (!segment_ || !phrase_) return;
  for (const Segment* s : segment_->DonneSousSegmentsActifs()) {
    const int premier = s->DonneDebut(), fin = s->DonneFin();
    if (premier >= fin || !DansTables(fin)) continue;
    const int o = DonneDebutJetonDansTexte(premier);
    const kdt::ChaineN texte = texteSegment_.SousChaine(
        static_cast<std::size_t>(o), static_cast<std::size_t>(phrase_->FinJetonDansTexteOrigAnalyse(fin - 1) - o));
    std::uint16_t categorie = 727;
    if (s->DonneGenre() == 6) {
      categorie = 84;
    } else if (s->DonneGenre() == 5 || s->EstEntreGuillemets()) {
      bool phrasee = texte.TerminePar(kdt::ChaineN(".")) || texte.TerminePar(kdt::ChaineN("!")) ||
                     texte.TerminePar(kdt::ChaineN("?")) || texte.Contient(kdt::ChaineN("-"));
      for (char16_t c : texte.U16()) phrasee |= kdt::UniCaractere::EstBlanc(c) || kdt::UniCaractere::EstApostrophe(c);
      categorie = phrasee ? 725 : 724;
    }
    Mot* r = LectureSurMotFixe(MotFixeZzsegment, categorie, texte, premier, fin);
    if (Lexie* l = r->DonneLexie()) l->MetsDrapeau(5, s->DonneCode1() == 1);
    r->MetsPersonnes(4);
    r->MetsOrigine(0);
    r->MetsPourcentage(s->DonneCode1() == 1 && s->DonneCode2() == 2 ? 112 : 128);
    MarqueFormePresumee(r);
    if (!AjouteLecture(r)) delete r;
  }
}

void Analex::TraiteSegmentsFormates(int mode) {
  if (!segment_ || !phrase_) return;
  for (const auto& [s, e] : segment_->DonneIntervallesInclus()) {
    int b = s, i = s;
    while (i < e) {
      const bool k4 = phrase_->EstDebutSegmentFormate(i, 4);
      if (!k4 && !phrase_->EstDebutSegmentFormate(i, 8)) {
        ++i;
        continue;
      }
      const int genre = k4 ? 4 : 8;
      int fin = std::min(phrase_->DonneFinSegmentFormate(i, genre), e);
      if (fin <= i) fin = i + 1;
      for (int q = i; q < fin; ++q) MetsDrapeauJeton(q, k4 ? 1u << 18 : 1u << 19, true);
      if (!(k4 && EstFinOrdinale(i, fin))) {
        TraitePlage(mode, b, i);
        TraitePlage(mode, i, fin);
        b = fin;
      }
      i = fin;
    }
    TraitePlage(mode, b, e);
  }
}

bool Analex::EstFinOrdinale(int premier, int fin) const {
  const int o = phrase_->DebutJetonDansTexteOrigAnalyse(premier);
  kdt::ChaineN t = texteSegment_.SousChaine(static_cast<std::size_t>(o),
                                            static_cast<std::size_t>(phrase_->DebutJetonDansTexteOrigAnalyse(fin) - o));
  t.ConsolideBlancs();
  t.Remplace(kdt::ChaineN(" "), kdt::ChaineN(""));
  for (const char* f : {"ième", "ièmes", "ème", "èmes", "es", "e"})
    if (rdico::ChainesEgales(t, kdt::ChaineN(f), 6)) return true;
  return t == kdt::ChaineN(u"\u1D49");
}

void Analex::TraitePlage(int mode, int premier, int fin) {
  if (mode == 0) {
    RecherchePlage(premier, fin);
  } else if (premier < fin) {
    positionCourante_ = premier;
    const int o = phrase_->DebutJetonDansTexteOrigAnalyse(premier);
    TraiteFormesSpeciales(texteSegment_.SousChaine(static_cast<std::size_t>(o),
                                                   static_cast<std::size_t>(phrase_->DebutJetonDansTexteOrigAnalyse(fin) - o)),
                          true);
  }
}

void Analex::RecherchePlage(int premier, int fin) {
  if (premier >= fin) return;
  MetsDrapeauJeton(premier, 1u, true);
  const int o = DonneDebutJetonDansTexte(premier);
  const int f = phrase_->DebutJetonDansTexteOrigAnalyse(fin);
  const kdt::ChaineN texte = texteTravail_.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(f - o));
  debutTexteRecherche_ = o;
  tolereAccents_ = true;
  ChercheDansDicos(texte, false, true, false, true, false);
  tolereAccents_ = false;
}

// ---- Reading lists ------------------------------------------------------------------------

bool Analex::AjouteLecture(Mot* lecture) {
  if (!lecture) return false;
  if (etat_ == 10 && DansTables(lecture->DonneDebut())) {
    int p = lecture->DonneDebut();
    if (LecturesParDebut(p).empty() && p - 1 >= debutSegment_ && EstTDU(DonneCarDebutJeton(p - 1))) --p;
    for (Mot* e : LecturesParDebut(p)) {
      if (e->DonneNoMot() != lecture->DonneNoMot()) continue;
      if (e->EstCategorie151Ou204A208() && e->DonneModes() != lecture->DonneModes()) continue;
      if (e->DonneOrigine() != 13 || e->DonneCategorie() == lecture->DonneCategorie()) return false;
    }
  }
  if (lecture->DonneDebut() >= lecture->DonneFin()) return false;
  if (recherchePhonetique_) {
    if (TrouveAutreLecture(lecture, EstLectureTrait3781Exacte, false, false)) return false;
    if (lecture->DonneOrigine() == 0 || lecture->DonneOrigine() == 8 || lecture->DonneOrigine() == 9)
      lecture->MetsOrigine(6);
    lecture->MetsPourcentage(static_cast<std::uint8_t>(lecture->DonnePourcentage() / 2));
  }
  InsereLecture(lecture);
  return true;
}

void Analex::InsereLecture(Mot* lecture) {
  const int d = lecture->DonneDebut(), f = lecture->DonneFin();
  if (!DansTables(f)) RedimensionneTables(f + 1);
  VerifiePosition(d);
  // Token twins are the phrase's: a single word has none.
  if (!EstEnModeMotSeul()) lecture->CalculeOuverture();
  lecture->SauvePourcentage();
  if (!lecture->ATraitLexical69() && lecture->DonneCategorie() != 727 && !lecture->EstMotFixe(MotFixeZzsegment))
    for (int p = d; p < f; ++p) MetsDrapeauJeton(p, 1u << 4, true);
  ListeMots& debut = lecturesParDebut_[static_cast<std::size_t>(d)];
  ListeMots& fin = lecturesParFin_[static_cast<std::size_t>(f)];
  debut.insert(debut.begin(), lecture);
  fin.insert(fin.begin(), lecture);
  if (lecture->DonneAttributOctet() != 0) infosPositions_[d].drapeaux[7] = 1;
}

void Analex::EnleveDeListe(ListeMots& liste, const Mot* m) { liste.erase(std::remove(liste.begin(), liste.end(), m), liste.end()); }

void Analex::RetireLecture(Mot* lecture) {
  if (listeCollecte_) {
    EnleveDeListe(*listeCollecte_, lecture);
    delete lecture;
    return;
  }
  if (EstEnModeMotSeul()) return;
  const int d = lecture->DonneDebut(), f = lecture->DonneFin();
  auto it = infosPositions_.find(d);
  if (it != infosPositions_.end()) EnleveDeListe(it->second.lectures, lecture);
  if (DansTables(d)) EnleveDeListe(lecturesParDebut_[static_cast<std::size_t>(d)], lecture);
  if (DansTables(f)) EnleveDeListe(lecturesParFin_[static_cast<std::size_t>(f)], lecture);
  for (auto& [p, liste] : lecturesCompletion_) EnleveDeListe(liste, lecture);
  for (ListeMots* l : {&lecturesEliminees_, &lecturesDouteuses_, &lecturesRetenues_, &lecturesEcartees_})
    EnleveDeListe(*l, lecture);
  transmises_.erase(lecture);
  if (analyseur_)
    analyseur_->AjouteLectureRetiree(lecture);
  else
    lecturesTemporaires_.push_back(lecture);
}

const ListeMots& Analex::LecturesParDebut(int position) const {
  return DansTables(position) ? lecturesParDebut_[static_cast<std::size_t>(position)] : kListeVide;
}

const ListeMots& Analex::LecturesParFin(int position) const {
  return DansTables(position) ? lecturesParFin_[static_cast<std::size_t>(position)] : kListeVide;
}

ListeMots Analex::DonneToutesLectures() const {
  ListeMots toutes;
  for (int p = debutSegment_; p < finSegment_; ++p)
    for (Mot* m : LecturesParDebut(p)) toutes.push_back(m);
  return toutes;
}

Analex::_typInfoPos* Analex::DonneInfoPos(int position) {
  if (position < 0) return nullptr;
  return &infosPositions_[position];
}

Mot* Analex::GardeTemporaire(Mot* mot) {
  lecturesTemporaires_.push_back(mot);
  return mot;
}

void Analex::MetsPourcentageLectures(Mot* m, const Predicat& test, std::uint8_t pourcentage) {
  for (Mot* r : LecturesParDebut(m->DonneDebut()))
    if (r->EstNonElimine() && r->DonneFin() <= m->DonneFin() && test(r)) r->MetsPourcentage(pourcentage);
}

void Analex::ReactiveLecture(Mot* m) { m->Reactive(); }

void Analex::EmpileEtat(std::uint32_t mode) {
  pileEtats_.push_back({texteTravail_, texteSegment_, positionCourante_, debutImpose_, frequenceLecturesJeton_,
                        rechercheCorrections_, debutTexteRecherche_, correctionLecturesDouteuses_,
                        correctionLecturesRegionales_, tolereAccents_, etat_, typeAnalyse_, texteAttache_,
                        motIntroducteur_, typeMotIntroducteur_, valeurTrait1_});
  pileDrapeaux_.emplace_back(drapeauxJetons_, plusPetitEcart_);
  drapeauxJetons_.assign(1, 0u);
  texteAttache_ = motIntroducteur_ = kdt::ChaineN();
  positionCourante_ = 0;
  typeAnalyse_ = static_cast<std::uint16_t>(mode & 0xF0FF);
  etat_ = ((mode >> 8) & 0xF) == 1 ? 2 : 1;
  texteTravail_ = texteSegment_ = kdt::ChaineN("");
  rechercheCorrections_ = false;
  plagesFormesSpeciales_.clear();
  drapeauxJetons_[0] = (drapeauxJetons_[0] & ~(7u << 14)) | (1u << 13);
  plusPetitEcart_ = 30000;
}

void Analex::DepileEtat() {
  if (pileEtats_.empty()) return;
  EtatSauve& e = pileEtats_.back();
  texteTravail_ = std::move(e.texteTravail);
  texteSegment_ = std::move(e.texteSegment);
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
  drapeauxJetons_ = std::move(pileDrapeaux_.back().first);
  plusPetitEcart_ = pileDrapeaux_.back().second;
  pileDrapeaux_.pop_back();
}

// ---- Queries ----------------------------------------------------------------------------------

bool Analex::Actif(const Mot* m, bool exclureDouteux) const {
  return m->EstNonElimine() && !(exclureDouteux && m->EstDouteux()) && !EstRetenuePourRelance(m);
}

bool Analex::EstRetenuePourRelance(const Mot* m) const {
  return m->EstOrigine10A12() && (!analyseur_ || analyseur_->DonneEtapeRelance() < 4);
}

int Analex::FinSegmentRequetes() const { return segment_ ? finSegment_ : static_cast<int>(lecturesParDebut_.size()); }

const Mot* Analex::GuillemetA(const ListeMots& liste, bool etatNonDeux) const {
  for (const Mot* m : liste)
    if ((etatNonDeux ? m->DonneEtat() != 2 : m->EstNonElimine()) && !EstRetenuePourRelance(m) && m->EstCategorie(176))
      return m;
  return nullptr;
}

Mot* Analex::TrouveDansListeSelon(const ListeMots& liste, const Predicat& p, bool exclureDouteux) const {
  if (!p) return nullptr;
  for (Mot* m : liste)
    if (Actif(m, exclureDouteux) && p(m)) return m;
  return nullptr;
}

Mot* Analex::TrouveLectureAPosition(int position, const Predicat& p, bool sansDouteuses) const {
  if (etat_ <= 4) return nullptr;
  for (Mot* m : LecturesParDebut(position))
    if (m->EstNonElimine() && !(sansDouteuses && (m->EstOrigineEntre1Et6(true) || m->EstOrigine10Ou11())) &&
        (!p || p(m)))
      return m;
  return nullptr;
}

Mot* Analex::TrouveMotAPosition(int position, const Predicat& p, bool exclureDouteux, bool sauteGuillemet) const {
  if (etat_ < 5 || position >= FinSegmentRequetes()) return nullptr;
  VerifiePosition(position);
  if (sauteGuillemet)
    if (const Mot* g = GuillemetA(LecturesParDebut(position)))
      return TrouveMotAPosition(g->DonneFin(), p, exclureDouteux, false);
  return TrouveDansListeSelon(LecturesParDebut(position), p, exclureDouteux);
}

Mot* Analex::TrouveMotFinissantAPosition(int position, const Predicat& p, bool exclureDouteux,
                                         bool sauteGuillemet) const {
  if (etat_ < 5 || position <= DebutSegmentRequetes() || position > FinSegmentRequetes()) return nullptr;
  VerifiePosition(position);
  if (sauteGuillemet)
    if (const Mot* g = GuillemetA(LecturesParFin(position)))
      return TrouveMotFinissantAPosition(g->DonneDebut(), p, exclureDouteux, false);
  return TrouveDansListeSelon(LecturesParFin(position), p, exclureDouteux);
}

Mot* Analex::TrouveMotSuivant(const Mot* mot, const Predicat& p, bool exclureDouteux, bool sauteGuillemet) const {
  return mot ? TrouveMotAPosition(mot->DonneFin(), p, exclureDouteux, sauteGuillemet) : nullptr;
}

Mot* Analex::TrouveMotPrecedent(const Mot* mot, const Predicat& p, bool exclureDouteux, bool sauteGuillemet) const {
  return mot ? TrouveMotFinissantAPosition(mot->DonneDebut(), p, exclureDouteux, sauteGuillemet) : nullptr;
}

Mot* Analex::ChercheMotADroite(int position, const Predicat& p, bool exclureDouteux, int n) const {
  const int fin = FinSegmentRequetes();
  if (etat_ < 5 || position >= fin) return nullptr;
  const int budget = n > 0 ? static_cast<int>(static_cast<float>(n) * 1.5f) : 0;
  int compte = 0;
  for (int j = position; j < fin; ++j) {
    if (Mot* m = TrouveMotAPosition(j, p, exclureDouteux, true)) return m;
    if (budget > 0 && !LecturesParDebut(j).empty() && ++compte >= budget) return nullptr;
  }
  return nullptr;
}

Mot* Analex::ChercheMotAGauche(int position, const Predicat& p, bool exclureDouteux, int n) const {
  if (etat_ < 5 || position > FinSegmentRequetes()) return nullptr;
  const int budget = n > 0 ? static_cast<int>(static_cast<float>(n) * 1.5f) : 0;
  int compte = 0;
  for (int j = position; j > DebutSegmentRequetes(); --j) {
    if (Mot* m = TrouveMotFinissantAPosition(j, p, exclureDouteux, true)) return m;
    if (budget > 0 && !LecturesParDebut(j).empty() && ++compte >= budget) return nullptr;
  }
  return nullptr;
}

Mot* Analex::TrouveAutreLecture(const Mot* mot, const Predicat& p, bool accepteInactifs, bool exclureDouteux) const {
  if (etat_ <= 4 || !mot) return nullptr;
  for (Mot* m : LecturesParDebut(mot->DonneDebut())) {
    if (m == mot) continue;
    if (!accepteInactifs && !m->EstNonElimine()) continue;
    if (exclureDouteux && m->EstDouteux()) continue;
    if (!p || p(m)) return m;
  }
  return nullptr;
}

void Analex::ParcourtCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux, const Mot* exclu,
                            bool filtreRegion, const std::function<bool(Mot*)>& puits) const {
  if (fin > FinSegmentRequetes()) return;
  for (Mot* m : LecturesParDebut(position)) {
    if (!m->EstCategorie(categorie) || m == exclu || (fin != 0 && m->DonneFin() != fin) || !m->EstNonElimine() ||
        (exclureDouteux && m->EstDouteux()) || m->ATraitLexical66() || m->ATraitLexical69() ||
        (filtreRegion && m->ATraitRegionalDeLaRegionChoisie()))
      continue;
    if (!puits) throw std::bad_function_call();
    if (!puits(m)) return;
  }
}

Mot* Analex::TrouveCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux, const Mot* exclu,
                          bool filtreRegion) const {
  Mot* trouve = nullptr;
  ParcourtCategA(categorie, position, fin, exclureDouteux, exclu, filtreRegion, [&](Mot* m) {
    trouve = m;
    return false;
  });
  return trouve;
}

ListeMots Analex::TrouveToutCategA(std::uint16_t categorie, int position, int fin, bool exclureDouteux,
                                   const Mot* exclu, bool filtreRegion) const {
  ListeMots liste;
  ParcourtCategA(categorie, position, fin, exclureDouteux, exclu, filtreRegion, [&](Mot* m) {
    liste.push_back(m);
    return true;
  });
  return liste;
}

Mot* Analex::TrouveMotFixeAPosition(int noFixe, const Mot* exclu, int position, int fin, bool exclureDouteux) const {
  if (fin > FinSegmentRequetes()) return nullptr;
  for (Mot* m : LecturesParDebut(position))
    if (m != exclu && m->EstMotFixe(static_cast<NoMotFixe>(noFixe)) && (fin == 0 || m->DonneFin() == fin) &&
        m->EstNonElimine() && !(exclureDouteux && m->EstDouteux()))
      return m;
  return nullptr;
}

Mot* Analex::TrouveVarianteMemeFin(const Mot* mot, int debut, int fin, int portee, const Predicat& p,
                                   bool exclureDouteux) const {
  return TrouveVarianteMemeFin(debut, fin, p, mot, exclureDouteux, false, portee, false);
}

Mot* Analex::TrouveMotEnglobant(const Mot* mot, const Predicat& p, bool exclureDouteux, bool accepteInactifs) const {
  if (etat_ <= 4 || !mot) return nullptr;
  for (int d = std::max(mot->DonneDebut() - 10, DebutSegmentRequetes()); d <= mot->DonneDebut(); ++d)
    for (Mot* m : LecturesParDebut(d))
      if (m != mot && m->DonneFin() >= mot->DonneFin() && (accepteInactifs || m->EstNonElimine()) &&
          !(exclureDouteux && m->EstDouteux()) && (!p || p(m)))
        return m;
  return nullptr;
}

Mot* Analex::TrouveMotActifEntrePositions(int debut, int fin, const Predicat& p) const {
  if (etat_ < 5 || fin > FinSegmentRequetes()) return nullptr;
  for (int i = std::max(debut, 0); i < fin; ++i)
    if (Mot* m = TrouveDansListeSelon(LecturesParDebut(i), p ? p : Predicat([](Mot*) { return true; }), false))
      return m;
  return nullptr;
}

Mot* Analex::TrouveMotInclus(const Mot* mot, const Predicat& p) const {
  if (etat_ < 5 || !mot) return nullptr;
  for (int i = mot->DonneDebut(); i < mot->DonneFin(); ++i)
    for (Mot* m : LecturesParDebut(i))
      if (m->EstNonElimine() && m != mot && (m->DonneDebut() > mot->DonneDebut() || m->DonneFin() < mot->DonneFin()) &&
          (!p || p(m)))
        return m;
  return nullptr;
}

ListeMots Analex::DonneMotsInclus(const Mot* mot, const Predicat& p, bool accepteInactifs) const {
  ListeMots liste;
  liste.reserve(16);
  if (etat_ < 5 || !mot) return liste;
  for (int i = mot->DonneDebut(); i < mot->DonneFin(); ++i)
    for (Mot* m : LecturesParDebut(i))
      if ((accepteInactifs || m->EstNonElimine()) && m != mot &&
          (m->DonneDebut() > mot->DonneDebut() || m->DonneFin() < mot->DonneFin()) && (!p || p(m)))
        liste.push_back(m);
  return liste;
}

int Analex::DonnePorteeLectures(int position) const {
  int portee = 0;
  for (Mot* m : LecturesParDebut(position))
    if (m->EstNonElimine()) portee = std::max(portee, m->DonneFin() - position);
  if (position != debutSegment_)
    for (Mot* m : LecturesParDebut(position - 1))
      if (m->EstNonElimine() && m->EstDrapeauMorpho4()) portee = std::max(portee, m->DonneFin() - position);
  return portee;
}

// ---- Token accessors -------------------------------------------------------------------------

int Analex::DonneNbBlancsAvantJeton(int jeton) const {
  if (etat_ < 5 || !phrase_ || jeton <= 0 || jeton >= phrase_->NbJetons()) return 0;
  if (segment_ && (jeton <= segment_->DonneDebut() || jeton >= segment_->DonneFin())) return 0;
  return phrase_->DonneNbBlancsOrig(jeton - 1);
}

int Analex::DonneNbBlancsApresJeton(int jeton) const { return phrase_ ? phrase_->DonneNbBlancsOrig(jeton) : 0; }

int Analex::DonneTypeEspaceApresJeton(int jeton) const {
  return EstEnModeMotSeul() || !phrase_ ? 0 : phrase_->DonneTypeEspaceOrig(jeton);
}

int Analex::DonneTypeEspacesEntre(int debut, int fin) const {
  int resultat = 3;
  if (EstEnModeMotSeul() || !phrase_) return resultat;
  for (int i = debut; i <= fin - 2; ++i) {
    if (phrase_->DonneNbBlancsOrig(i) <= 0) continue;
    const int t = phrase_->DonneTypeEspaceOrig(i);
    const int k = t == 0 ? 1 : t == 1 ? 0 : t == 2 ? 2 : 3;
    if (resultat == 3)
      resultat = k;
    else if (resultat != k)
      resultat = 4;
  }
  return resultat;
}

int Analex::DonneLgJeton(int jeton) const { return phrase_ ? phrase_->LgJetonDansTexteOrigAnalyse(jeton) : 0; }

int Analex::DonneDebutJetonDansTexte(int jeton) const {
  if (EstEnModeMotSeul() || !phrase_) return 0;
  return phrase_->DebutJetonDansTexteOrigAnalyse(jeton);
}

char16_t Analex::DonneCarDebutJeton(int jeton) const { return phrase_ ? phrase_->PremierCarDuJeton(jeton) : 0; }

char16_t Analex::DonneCarDebutJetonTravail(int jeton) const {
  if (EstEnModeMotSeul()) return texteTravail_[0];
  return texteTravail_[static_cast<std::size_t>(DonneDebutJetonDansTexte(jeton))];
}

int Analex::DonneJetonSuivantNonVide(int i) const {
  for (int p = i + 1; p < finSegment_; ++p)
    if (DonneLgJeton(p) > 0) return p;
  return finSegment_;
}

int Analex::DonneDernierJetonNonVide(int i) const {
  for (int p = i - 1; p >= debutSegment_ && p >= 0; --p)
    if (DonneLgJeton(p) > 0) return p;
  return -1;
}

int Analex::DonnePositionJetonPourTexte(int debut, int longueur) const {
  if (EstEnModeMotSeul() || !phrase_) return debut + 1;
  const int limite = DonneDebutJetonDansTexte(debut) + longueur;
  int p = debut;
  while (p < finSegment_ && p < phrase_->NbJetons() && phrase_->DebutJetonDansTexteOrigAnalyse(p) < limite) ++p;
  return std::max(p, debut + 1);
}

unsigned Analex::DonneCasseJeton(int i) const {
  if (i < 0 || static_cast<std::size_t>(i) >= drapeauxJetons_.size())
    kdt::exceptions::LanceIndexHorsBorne(static_cast<std::size_t>(i), drapeauxJetons_.size());
  return (drapeauxJetons_[static_cast<std::size_t>(i)] >> 13) & 0xF;
}

std::uint8_t Analex::DonneCasseEtendue(int debut, int fin) const {
  if (EstEnModeMotSeul()) return static_cast<std::uint8_t>(DonneCasseJeton(debut));
  return DonneCasseChaine(DonneTexteSegmentEntre(debut, fin));
}

kdt::ChaineN Analex::DonneTexteSegmentEntre(int debut, int fin) const {
  if (EstEnModeMotSeul() || !phrase_) return texteSegment_;
  return DonneTexteEntre(texteSegment_, debut, fin);
}

kdt::ChaineN Analex::DonneTexteEntre(const kdt::ChaineN& texte, int debut, int fin) const {
  if (!phrase_) return kdt::ChaineN();
  const int o = DonneDebutJetonDansTexte(debut);
  const int f = fin > debut ? phrase_->FinJetonDansTexteOrigAnalyse(fin - 1) : o;
  kdt::ChaineN t = texte.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(std::max(0, f - o)));
  t.ConsolideBlancs();
  return t;
}

kdt::ChaineN Analex::DonneTexteSegmentAPosition(int jeton) const {
  if (EstEnModeMotSeul()) return texteSegment_;
  if (!phrase_) return kdt::ChaineN();
  if (texteSegment_.EstVide()) return phrase_->DonneTexte(jeton, phrase_->NbJetons());
  return texteSegment_.SousChaine(static_cast<std::size_t>(DonneDebutJetonDansTexte(jeton)));
}

std::uint32_t Analex::DonneDrapeauxJeton(int jeton) const {
  return jeton >= 0 && static_cast<std::size_t>(jeton) < drapeauxJetons_.size() ? drapeauxJetons_[static_cast<std::size_t>(jeton)]
                                                                               : 0;
}

void Analex::MetsDrapeauxJeton(int jeton, std::uint32_t drapeaux) {
  if (jeton < 0) return;
  if (drapeauxJetons_.size() <= static_cast<std::size_t>(jeton)) drapeauxJetons_.resize(static_cast<std::size_t>(jeton) + 1);
  drapeauxJetons_[static_cast<std::size_t>(jeton)] = drapeaux;
}

void Analex::MetsDrapeauJeton(int jeton, std::uint32_t bit, bool oui) {
  if (jeton < 0 || static_cast<std::size_t>(jeton) >= drapeauxJetons_.size())
    kdt::exceptions::LanceIndexHorsBorne(static_cast<std::size_t>(jeton), drapeauxJetons_.size());
  std::uint32_t& d = drapeauxJetons_[static_cast<std::size_t>(jeton)];
  d = oui ? d | bit : d & ~bit;
}

void Analex::MarquePositionsSansRecherche(int debut, int fin) {
  for (int p = debut; p < fin; ++p)
    if (!(DonneDrapeauxJeton(p) & 1u)) MetsDrapeauJeton(p, 1u << 5, true);
}

bool Analex::EstEnDebutDeTexte() const {
  return positionCourante_ == 0 ||
         (positionCourante_ == debutSegment_ && segment_ && segment_->DonneCaractereDevant() == u';');
}

ListesAttributsCollectes& Analex::ListesCollecte() {
  if (!listesCollecte_) listesCollecte_ = std::make_unique<ListesAttributsCollectes>();
  return *listesCollecte_;
}

