// Dictionary look-up of the lexical analyser: the option table and the main
// search, the presumed readings, and the look-up of an isolated text.
#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "analex/analex.h"
#include "analex/detections_lexicales.h"
#include "analex/lectures_dico.h"
#include "analex/predicats_lectures.h"
#include "analex/propositions_position.h"
#include "constantes/table_mots_fixes.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "mots/lexie.h"
#include "mots/morphologie.h"
#include "mots/mot.h"
#include "mots/mots_fixes.h"
#include "reglages/reglages_fr.h"
#include "reglages/services_reglages.h"
#include "verbule/contexte_perso.h"
#include "verbule/dico_perso.h"
#include "verbule/formes_speciales_caracteres.h"
#include "verbule/noms_propres.h"
#include "verbule/phrase.h"
#include "verbule/recherche_dico.h"

// ---- Option table and main search ------------------------------------------------------------

namespace {

// The look-up options of ChercheDansDicos for its flags (see below), built
// once per combination and thread: they depend on nothing else.
enum : std::uint64_t {
  kModeMot = 1u << 0,
  kCorrections = 1u << 1,
  kCensure = 1u << 2,
  kAccents = 1u << 3,
  kTolerant = 1u << 4,
  kPrefixeMemeSiJetonEntier = 1u << 5,
  kLigaturesExactes = 1u << 6,
  kJetonImpose = 1u << 7,
  // bits 32-63: the most errors of a recovery search
};

rdico::OptionsRechercheDico ConstruisOptions(std::uint64_t cle) {
  const bool modeMot = cle & kModeMot, corrections = cle & kCorrections;
  const auto maxErreurs = static_cast<std::int32_t>(static_cast<std::uint32_t>(cle >> 32));
  rdico::OptionsRechercheDico options;
  options.Mets(rdico::MalgrayVariante, 1);
  options.Mets(rdico::MalgrayCasse, 1);
  options.Mets(rdico::MalgraySep, 1);
  options.Mets(rdico::FFG, !modeMot || corrections ? 1 : 0);
  options.Mets(rdico::BitsLanguesActives, 2);
  if (cle & kCensure) options.Mets(rdico::AvecCensure, 1);
  if (cle & kAccents) options.Mets(rdico::MalgrayAccent, 1);
  if (((cle & kTolerant) || corrections) && maxErreurs != 0) {
    options.Mets(rdico::AvecRecuperation, 1);
    options.Mets(rdico::MaxErreurRecuperation, static_cast<std::uint64_t>(maxErreurs));
    options.Mets(rdico::MalgrayAccent, 1);
    if (!modeMot) {
      options.Mets(rdico::RechercheParPrefixe, 1);
      if (cle & kPrefixeMemeSiJetonEntier) options.Mets(rdico::RechercheParPrefixeMemeSiJetonEntierTrouvay, 1);
    }
  }
  if (!(cle & kLigaturesExactes)) options.Mets(rdico::MalgrayLigature, 1);
  options.Mets(rdico::NePasInclureFormesSpeciales, 1);
  options.Mets(rdico::InclurePlusieursFormesParMot, 1);
  // The exact search of one token alone takes the list search, which also
  // answers signs and symbols: the sentence walk starts only at words.
  if (!modeMot && !((cle & kJetonImpose) && !options.Active(rdico::AvecRecuperation)))
    options.Mets(rdico::AnalyseLexicale, 1);
  if (!modeMot) options.Mets(rdico::RechercheCorrecteur, 1);
  return options;
}

const rdico::OptionsRechercheDico& OptionsPour(std::uint64_t cle) {
  thread_local std::unordered_map<std::uint64_t, rdico::OptionsRechercheDico> construites;
  auto it = construites.find(cle);
  if (it == construites.end()) it = construites.emplace(cle, ConstruisOptions(cle)).first;
  return it->second;
}

}  // namespace

void Analex::ChercheDansDicos(const kdt::ChaineN& texte, bool exactLigatures, bool b, bool tolerant, bool dicosPerso,
                              bool prefixeMemeSiJetonEntier) {
  const bool modeMot = EstEnModeMotSeul();
  if ((tolerant || rechercheCorrections_) && debutImpose_ != -1) positionsVariantes_[debutImpose_] = 1;
  std::uint64_t cle = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(maxErreursRecuperation_)) << 32);
  if (modeMot) cle |= kModeMot;
  if (rechercheCorrections_) cle |= kCorrections;
  if (EstCensureDemandee(contexte_)) cle |= kCensure;
  if (tolereAccents_) cle |= kAccents;
  if (tolerant) cle |= kTolerant;
  if (prefixeMemeSiJetonEntier) cle |= kPrefixeMemeSiJetonEntier;
  if (exactLigatures) cle |= kLigaturesExactes;
  if (debutImpose_ != -1) cle |= kJetonImpose;
  const rdico::OptionsRechercheDico& options = OptionsPour(cle);
  CreeMotsPourResultats(texte, options, exactLigatures, b, cle);
  if (!dicosPerso || !contexte_ || contexte_->DicosPerso().empty()) return;
  rdico::OptionsRechercheDico perso = options;
  if (perso.Active(rdico::AvecRecuperation)) {
    perso.Mets(rdico::AnalyseLexicale, 0);
    perso.Mets(rdico::AnalyseDePhrase, 1);
  }
  perso.Mets(rdico::RechercheParPrefixe, 0);
  for (const auto& dico : contexte_->DicosPerso())
    if (dico && (dico->Langues() & 2)) CreeMotsPourResultatsPerso(*dico, texte, perso);
}

void Analex::ChercheDansTexte(const char16_t* debut, const char16_t* fin, bool dicosPerso,
                              bool prefixeMemeSiJetonEntier) {
  const kdt::ChaineN texte(debut, debut && fin > debut ? static_cast<std::size_t>(fin - debut) : 0);
  ChercheDansDicos(texte, false, true, true, dicosPerso, prefixeMemeSiJetonEntier);
}

void Analex::ChercheDansTexteExact(const char16_t* debut, const char16_t* fin, bool dicosPerso, bool ligaturesExactes) {
  const kdt::ChaineN texte(debut, debut && fin > debut ? static_cast<std::size_t>(fin - debut) : 0);
  ChercheDansDicos(texte, ligaturesExactes, !ligaturesExactes, false, dicosPerso, false);
}

void Analex::DecaleLecturesPoint(int offset, const kdt::ChaineN& texte) {
  if (!phrase_ || EstEnModeMotSeul() || offset < 0 || static_cast<std::size_t>(offset) > texte.Longueur()) return;
  int p = -1;
  if (rechercheCorrections_ && debutImpose_ != -1) {
    p = debutImpose_;
  } else {
    // The searched text starts at debutTexteRecherche_ in the phrase text.
    const int c = debutTexteRecherche_ + offset;
    for (int i = debutSegment_; i < finSegment_ && p < 0; ++i)
      if (DonneLgJeton(i) > 0 && c >= phrase_->DebutJetonDansTexteOrigAnalyse(i) &&
          c < phrase_->FinJetonDansTexteOrigAnalyse(i))
        p = i;
  }
  if (p < 0 || !DansTables(p) || !DansTables(p + 1)) return;
  ListeMots& ici = lecturesParDebut_[static_cast<std::size_t>(p)];
  std::vector<Mot*> deplacees;
  for (Mot* m : ici)
    if (m->DonneCategorie() == 180 && m->DonneChaine().CommencePar(kdt::ChaineN(".")) && m->DonneFin() > p + 1)
      deplacees.push_back(m);
  for (Mot* m : deplacees) {
    ici.erase(std::find(ici.begin(), ici.end(), m));
    const kdt::ChaineN forme = m->DonneChaine();
    m->RemplaceChaines(p + 1, m->DonneFin());
    if (forme.Longueur() > 1) m->MetsForme(forme.SousChaine(1));
    lecturesParDebut_[static_cast<std::size_t>(p + 1)].push_back(m);
    NoteListeOccupee(p + 1);
  }
}

// ---- Presumed readings -------------------------------------------------------------------------

Mot* Analex::LectureSurMotFixe(int noFixe, std::uint16_t categorie, const kdt::ChaineN& texte, int debut, int fin) {
  Mot* m = CopieMotFixe(noFixe, this);
  if (!m) {
    // Without the fixed-word cache: a bare reading of the category.
    m = categorie == 151 ? new Mot_Verbe : categorie == 35 || categorie == 197 ? new Mot : new Mot_AvecMorpho;
    Lexie* lexie = categorie == 151 ? new LexieVerbe : new Lexie;
    lexie->Initialise(this, texte, categorie, nullptr);
    m->Initialise(debut, fin, texte, texte, 0, lexie);
  }
  m->MetsPositions(debut, fin);
  m->MetsForme(texte);
  m->MetsFormeSauvee(texte);
  m->MetsTexte(texte);
  if (m->DonneLexie()) m->DonneLexie()->MetsTexte(texte);
  if (phrase_ && !EstEnModeMotSeul() && fin > 0)
    m->MetsEspaceApres(phrase_->DonneNbBlancsOrig(fin - 1), phrase_->DonneTypeEspaceOrig(fin - 1));
  m->MetsCategorie(categorie);
  m->MetsGenre(3);
  m->MetsNombre(3);
  return m;
}

namespace {

bool EstHaute(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool EstBasse(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// One character alone, or followed by one variation selector (U+FE00-U+FE0F)
// or one skin-tone modifier (U+1F3FB-U+1F3FF); a lone surrogate pair.
bool EstSymboleSeul(const kdt::ChaineN& t) {
  const std::size_t L = t.Longueur();
  if (L == 1) return true;
  if (L < 2 || L > 4) return false;
  const std::size_t n = EstHaute(t[0]) && EstBasse(t[1]) ? 2 : 1;
  if (n == L) return true;
  if (L - n == 1) return t[n] >= 0xFE00 && t[n] <= 0xFE0F;
  return L - n == 2 && t[n] == 0xD83C && t[n + 1] >= 0xDFFB && t[n + 1] <= 0xDFFF;
}

}  // namespace

void Analex::AjouteLectureNomPropreAPosition(int p) {
  const auto info = infosPositions_.find(p);
  if (!phrase_ || info == infosPositions_.end() || DonneLgJeton(p) < 1) return;
  const int L = DonneLgJeton(p);
  const int o = DonneDebutJetonDansTexte(p);
  const kdt::ChaineN t = texteSegment_.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(L));
  int i = p + 1;
  while (i < finSegment_ && phrase_->EstJetonExtra(i)) ++i;

  // A proper noun over the presumed name, or over the token.
  const std::u16string_view suite =
      std::u16string_view(texteSegment_.U16()).substr(std::min(static_cast<std::size_t>(o), texteSegment_.Longueur()));
  const int finIntervalle =
      EstEnModeMotSeul() ? static_cast<int>(texteSegment_.Longueur())
                         : phrase_->FinJetonDansTexteOrigAnalyse(std::max(info->second.finIntervalle, p + 1) - 1);
  const std::size_t limite = static_cast<std::size_t>(std::max(0, finIntervalle - o));
  if (ChainePeutEtreUnNP(suite, limite)) {
    int f = BouffeNPPresumay(suite, limite);
    if (f > 0)
      i = DonnePositionJetonPourTexte(p, f);
    else
      f = L;
    CreeLecturePresumee(texteSegment_.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(f)), p, i, 68,
                        102, false, true);
    return;
  }
  if (EstSymboleSeul(t)) {
    CreeLecturePresumee(t, p, i, 197, 128, false, false);
  } else if (rdico::ChaineTerminePar(t, kdt::ChaineN("ment"), 4)) {
    CreeLecturePresumee(t, p, i, 35, 102, false, true);
    CreeLecturePresumee(t, p, i, 45, 64, false, true);
  } else if (!AjouteLecturesVerbeDevine(t, p, i)) {
    CreeLecturePresumee(t, p, i, 45, 102, false, true);
    CreeLecturePresumee(t, p, i, 51, 102, false, true);
  }
}

void Analex::RechercheMotsDuJeton(int p, bool) {
  if (!phrase_ || DonneLgJeton(p) == 0) return;
  const int o = DonneDebutJetonDansTexte(p);
  const kdt::ChaineN t =
      texteTravail_.SousChaine(static_cast<std::size_t>(o), static_cast<std::size_t>(DonneLgJeton(p)));
  const int sauveImpose = debutImpose_;
  const int sauveMax = maxErreursRecuperation_;
  const bool sauveCorrections = rechercheCorrections_;
  auto trouve = infosPositions_.find(p);
  _typInfoPos* info = trouve == infosPositions_.end() ? nullptr : &trouve->second;
  debutImpose_ = p;
  // The token alone (signs and symbols, which the sentence look-up skips).
  if (LecturesParDebut(p).empty()) {
    rechercheCorrections_ = false;
    ChercheDansDicos(t, false, true, false, false, false);
  }
  if (kdt::UniCaractere::EstLettre(t[0]) && !rechercheRestreinte_) {
    // One edit (an insertion, a change or two accents: «vien», «deja»), a
    // little more for long words («otomobile»): more lets unknown words pass
    // for far words.
    maxErreursRecuperation_ = t.Longueur() <= 8 ? 2 : 3;
    rechercheCorrections_ = true;
    if (info) {
      // The short-word rule of the gate holds for the tolerant search.
      const int suivant = DonneLgJeton(p) > 0 ? p : DonneJetonSuivantNonVide(p);
      info->jetonCourt = suivant >= finSegment_ || DonneLgJeton(suivant) <= 3;
      info->distanceJetonSuivant = DonneJetonSuivantNonVide(p) - p;
    }
    ChercheDansDicos(t, false, true, true, false, false);
  }
  debutImpose_ = sauveImpose;
  maxErreursRecuperation_ = sauveMax;
  if (info) info->jetonCourt = 0;
  // An unknown word may be prefixes and a known word (read as it is typed).
  if (!recherchePhonetique_ && !rechercheRestreinte_ &&
      std::none_of(LecturesParDebut(p).begin(), LecturesParDebut(p).end(),
                   [](Mot* m) { return m->EstNonElimine() && m->DonneAttributOctet() <= 2; })) {
    rechercheCorrections_ = false;
    AnalysePrefixes(*this, p);
  }
  rechercheCorrections_ = sauveCorrections;
  bool aLecture = false;
  for (Mot* m : LecturesParDebut(p)) aLecture |= m->EstNonElimine();
  if (!aLecture) AjouteLectureNomPropreAPosition(p);
}

// ---- Isolated texts ------------------------------------------------------------------------------

namespace {

// Length of a leading article or elided word of an isolated text: «l'», «d'»…
// (2), «le », «de »… and «la » (3), «les » (4); 0 when none.
std::size_t LongueurArticle(const kdt::ChaineN& t) {
  const char16_t c = kdt::UniCaractere::Minuscule(t[0]);
  if (std::u16string_view(u"sldmtnj").find(c) == std::u16string_view::npos) return 0;
  if (kdt::UniCaractere::EstApostrophe(t[1])) return 2;
  if (t[1] == u'e' && t[2] == u' ') return 3;
  if (t.CommencePar(kdt::ChaineN("la "))) return 3;
  if (t.CommencePar(kdt::ChaineN("les "))) return 4;
  return 0;
}

// Kind of an introducing last word: 1 «à au aux», 2 «de du d' des», 3 «où»,
// 4 «que qu'», 5 «si s'»; 0 otherwise.
std::uint8_t TypeMotIntroducteur(const kdt::ChaineN& mot) {
  static const std::vector<std::pair<const char*, std::uint8_t>> kMots = {
      {"à", 1},   {"au", 1}, {"aux", 1}, {"de", 2},  {"du", 2}, {"d’", 2},
      {"des", 2}, {"où", 3}, {"que", 4}, {"qu’", 4}, {"si", 5}, {"s’", 5}};
  for (const auto& [texte, type] : kMots)
    if (mot == kdt::ChaineN(texte)) return type;
  return 0;
}

}  // namespace

void Analex::AnalyseChaineIsolee(ListeMots& sortie, const kdt::ChaineN& texte, bool articlePossible, bool dicosPerso,
                                 bool formesSpeciales, int typeAnalyse) {
  if (const ReglagesFR* reglages = DonneReglagesFR()) {
    optionFiltreForme1_ = reglages->ImposeGraphieRectifiee();
    optionFiltreForme2_ = reglages->ImposeGraphieTraditionnelle();
  }
  ListeMots* sauve = listeCollecte_;
  listeCollecte_ = &sortie;
  const bool speciales = articlePossible || formesSpeciales;
  EmpileEtat(static_cast<std::uint32_t>(typeAnalyse));
  try {
    const std::size_t n = texte.Longueur();
    std::size_t prefixe = 0;
    if (articlePossible && n > 3) {
      prefixe = LongueurArticle(texte);
      texteAttache_ = texte.SousChaine(0, prefixe);
      typeMotIntroducteur_ = 0;
      const std::size_t blanc = texte.U16().rfind(u' ');
      if (n > 4 && blanc != std::u16string::npos) {
        const kdt::ChaineN dernier = texte.SousChaine(blanc + 1);
        typeMotIntroducteur_ = TypeMotIntroducteur(kdt::ChaineN(dernier).NormaliseApostrophe());
        if (typeMotIntroducteur_) motIntroducteur_ = dernier;
      }
    }
    if (!prefixe && n > 1 && (typeAnalyse == 3 || typeAnalyse == 4) && texte[0] == u'-')
      texteAttache_ = kdt::ChaineN("-");
    if (n > 0) {
      kdt::ChaineN copie = texte;
      bool apostrophes = true;
      for (char16_t c : copie.U16()) apostrophes &= kdt::UniCaractere::EstApostrophe(c);
      if (!apostrophes) copie.NormaliseApostrophe();
      texteTravail_ = texteSegment_ = copie;
      const kdt::ChaineN attache = texteAttache_;
      const kdt::ChaineN introducteur = motIntroducteur_;
      texteAttache_ = motIntroducteur_ = kdt::ChaineN();
      const bool tolerante = articlePossible;
      rechercheCorrections_ = tolerante;
      auto cherche = [&](const kdt::ChaineN& t) {
        const char16_t* d = t.Donnees();
        if (tolerante)
          ChercheDansTexte(d, d + t.Longueur(), dicosPerso, false);
        else
          ChercheDansTexteExact(d, d + t.Longueur(), dicosPerso, false);
      };
      // Searches a part of the copy as the working text, then restores it.
      auto chercheReste = [&](const kdt::ChaineN& reste) {
        texteTravail_ = texteSegment_ = reste;
        if (speciales) TraiteFormesSpeciales(texteTravail_, false);
        cherche(reste);
        texteTravail_ = texteSegment_ = copie;
      };
      if (speciales) TraiteFormesSpeciales(texteTravail_, false);
      cherche(copie);
      if (tolerante && (sortie.empty() || plusPetitEcart_ > 4)) cherche(copie);
      if (!attache.EstVide() && attache.Longueur() < copie.Longueur()) {
        texteAttache_ = attache;
        chercheReste(copie.SousChaine(attache.Longueur()));
      }
      if (!introducteur.EstVide() && introducteur.Longueur() < copie.Longueur()) {
        motIntroducteur_ = introducteur;
        chercheReste(copie.SousChaine(0, copie.Longueur() - introducteur.Longueur() - 1));
      }
      rechercheCorrections_ = false;
    }
  } catch (...) {
    // The readings collected so far are the answer.
  }
  DepileEtat();
  listeCollecte_ = sauve;
}

void Analex::CreeMotsPourChaine(ListeMots& sortie, const kdt::ChaineN& texte, bool articlePossible, bool dicosPerso,
                                bool formesSpeciales, bool ordonner, int typeAnalyse, bool exigerVariante,
                                int maxErreurs) {
  const int genre = typeAnalyse == 10 ? 9 : typeAnalyse;
  // The caller's own limit comes back once the text is looked up.
  const int sauveMax = maxErreursRecuperation_;
  maxErreursRecuperation_ = maxErreurs;
  AnalyseChaineIsolee(sortie, texte, articlePossible, dicosPerso, formesSpeciales, genre);
  maxErreursRecuperation_ = sauveMax;
  if (!sortie.empty() && (formesSpeciales || exigerVariante)) GardeVariantesRegionales(sortie, exigerVariante);
  EcarteLecturesChaine(sortie, texte, typeAnalyse);
  if (ordonner) OrdonneLectures(sortie, texte, genre == 3);
}

void Analex::GardeVariantesRegionales(ListeMots& liste, bool exigerVariante) {
  const int etat = etat_;
  // The segment's text is moved aside, not copied: it may be the whole text.
  kdt::ChaineN texte = std::move(texteSegment_);
  const kdt::ChaineN introducteur = motIntroducteur_;
  const std::uint8_t type = typeMotIntroducteur_;
  auto restaure = [&] {
    etat_ = etat;
    texteSegment_ = std::move(texte);
    motIntroducteur_ = introducteur;
    typeMotIntroducteur_ = type;
  };
  texteSegment_ = kdt::ChaineN("");
  etat_ = 1;
  ListeMots gardees, ecartees;
  try {
    for (Mot* r : liste) {
      Mot* variante = r->EstNonElimine() && r->ATrait(59) ? r->CreeMotDeTrait(this, 59) : nullptr;
      const bool trouvee =
          variante &&
          (!exigerVariante || std::any_of(liste.begin(), liste.end(), [&](Mot* m) { return AMemeNoMot(m, variante); }));
      if (!trouvee) {
        delete variante;
        gardees.push_back(r);
        continue;
      }
      variante->MetsTraitLexical25(true);
      if (!EvalueEcartOrthographique(variante, &gardees)) delete variante;
      ecartees.push_back(r);
    }
  } catch (...) {
    // The variants kept so far are not the caller's: the list stays as it was.
    for (Mot* m : gardees)
      if (std::find(liste.begin(), liste.end(), m) == liste.end()) delete m;
    restaure();
    throw;
  }
  restaure();
  if (gardees.empty()) {
    // Nothing to keep: the list stays whole.
    return;
  }
  liste.swap(gardees);
  for (Mot* m : ecartees) delete m;
}

bool EstCategorieGrammaticale(const Mot* m) {
  static constexpr std::uint16_t kCategories[] = {
      178, 20,  21,  154, 156, 157, 167, 168, 165, 164, 170, 171, 172, 173, 174, 53,  62,  80,  63,  137, 138, 176,
      141, 142, 10,  58,  59,  55,  57,  12,  13,  14,  15,  143, 180, 187, 194, 4,   5,   6,   7,   43,  8,   119,
      120, 121, 122, 136, 129, 113, 123, 131, 133, 125, 126, 130, 127, 128, 144, 145, 196, 197, 188, 206, 184};
  if (!m) return false;
  for (std::uint16_t c : kCategories)
    if (m->EstCategorie(c, true)) return true;
  return (m->EstCategorie(151, true) || m->EstCategorie(208, true) || m->EstCategorie(205, true)) &&
         (m->EstMotFixe(MotFixeAvoir) || m->EstMotFixe(MotFixeEtreV));
}

void Analex::EcarteLecturesChaine(ListeMots& liste, const kdt::ChaineN& texte, int typeAnalyse) {
  // Set-aside variants, when an exact plain reading exists.
  const auto exacte = std::find_if(liste.begin(), liste.end(), [](const Mot* m) {
    return m->DonneAttributOctet() == 0 && !m->ADrapeauLexie11() && !(m->DonneMarquesVariante() & 0x10);
  });
  if (exacte != liste.end()) {
    const kdt::ChaineN droit = kdt::ChaineN(texte).NormaliseApostrophe();
    for (Mot* m : liste)
      if (!(kdt::ChaineN(m->DonneChaine()).NormaliseApostrophe() == droit) && (m->DonneMarquesVariante() & 0x10))
        m->MetsEtat(1);
  }
  // Grammatical words only, but none of the prepositions that take a complement.
  if (typeAnalyse == 10) {
    auto garde = [](const Mot* m) {
      return EstCategorieGrammaticale(m) && !m->EstMotFixe(MotFixeContre) && !m->EstMotFixe(MotFixeSansPrep) &&
             !m->EstMotFixe(MotFixePourPrep) && !m->EstMotFixe(MotFixeMalgre) && !m->EstMotFixe(MotFixeEntre) &&
             !m->EstRegionalismeActif();
    };
    ListeMots gardees;
    for (Mot* m : liste) {
      if (garde(m))
        gardees.push_back(m);
      else
        delete m;
    }
    liste.swap(gardees);
  }
  // A reading of state flag 1 gives way to an unmarked reading of its form.
  for (Mot* m : liste) {
    if (!m->EstNonElimine() || !m->EstDrapeauEtat1()) continue;
    for (const Mot* autre : liste)
      if (autre != m && !autre->EstDrapeauEtat1() && rdico::ChainesEgales(autre->DonneChaine(), m->DonneChaine(), 4)) {
        m->MetsEtat(1);
        break;
      }
  }
}
