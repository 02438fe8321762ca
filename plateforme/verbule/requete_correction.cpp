#include "verbule/requete_correction.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string_view>
#include <thread>

namespace {

bool EstBlanc(char16_t c) {
  return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\u00A0' || c == u'\u2009' || c == u'\u202F' ||
         c == u'\f' || c == u'\v';
}

bool EstGuillemetOuvrant(char16_t c) { return c == u'\u00AB' || c == u'\u201C' || c == u'\u2039' || c == u'"'; }

bool EstFinale(char16_t c) { return c == u'.' || c == u'!' || c == u'?' || c == u'\u2026'; }

bool EstFermante(char16_t c) {
  return c == u'\u00BB' || c == u'"' || c == u'\u201D' || c == u'\u2019' || c == u')' || c == u']' || c == u'\u203A' ||
         c == u'\'';
}

// The word just before offset `point` (letters only) is a title abbreviation
// or a single capital: its period ends no sentence.
bool EstAbreviationAvant(const std::u16string& t, std::size_t point) {
  std::size_t d = point;
  while (d > 0 && kdt::UniCaractere::EstLettre(t[d - 1])) --d;
  const std::u16string_view mot(t.data() + d, point - d);
  if (mot.empty()) return false;
  if (d > 0 && !EstBlanc(t[d - 1]) && t[d - 1] != u'(' && t[d - 1] != u'\u00AB') return false;
  if (mot.size() == 1) return kdt::UniCaractere::EstMajuscule(mot[0]);
  static const char16_t* const kAbreviations[] = {u"M",  u"MM",  u"Mme", u"Mmes", u"Mlle", u"Mlles",
                                                  u"Dr", u"Pr",  u"Me",  u"St",   u"Ste",  u"Mgr",
                                                  u"av", u"apr", u"cf",  u"p",    u"n°"};
  for (const char16_t* a : kAbreviations)
    if (mot == a) return true;
  return false;
}

// A single period closes the sentence before a word in lower case when it is
// glued to a word of two letters or more that no abbreviation explains
// («… est installé. dpkg le configure»); «etc. et», «p. ex. le», «c.-à-d. la»
// and a period standing alone («appuyez sur . puis») go on.
bool EstPointFinalAvantMinuscule(const std::u16string& t, std::size_t point) {
  if (point > 0 && EstFinale(t[point - 1])) return false;
  std::size_t d = point;
  while (d > 0 && kdt::UniCaractere::EstLettre(t[d - 1])) --d;
  const std::u16string_view mot(t.data() + d, point - d);
  if (mot.size() < 2) return false;
  static const std::u16string_view kAbreviations[] = {
      u"etc", u"cf", u"ex",  u"env",  u"vol",  u"chap",   u"fig", u"art", u"éd",   u"coll", u"réf", u"tél",
      u"pp",  u"av", u"apr", u"resp", u"suiv", u"approx", u"op",  u"cit", u"ibid", u"vs",   u"sq",  u"hab"};
  for (std::u16string_view a : kAbreviations)
    if (a.size() == mot.size() && std::equal(a.begin(), a.end(), mot.begin(), [](char16_t x, char16_t y) {
          return x == kdt::UniCaractere::Minuscule(y);
        }))
      return false;
  return !EstAbreviationAvant(t, point);
}

// A figure after «env.», «fig.» or «chap.» goes on with the sentence («à
// env. 3 km», «voir fig. 2»): the lexicon reads each with its period. Other
// abbreviations before a figure («vol. 2») still close a sentence there.
bool EstAbreviationAvantChiffre(const std::u16string& t, std::size_t point, std::size_t suivant) {
  if (suivant >= t.size() || t[suivant] < u'0' || t[suivant] > u'9') return false;
  std::size_t d = point;
  while (d > 0 && kdt::UniCaractere::EstLettre(t[d - 1])) --d;
  const std::u16string_view mot(t.data() + d, point - d);
  static const std::u16string_view kAvantChiffre[] = {u"env", u"Env", u"fig", u"Fig", u"chap", u"Chap"};
  return std::find(std::begin(kAvantChiffre), std::end(kAvantChiffre), mot) != std::end(kAvantChiffre);
}

// The capitals that are French words alone («À demain», «A bientôt», «Y a-t-il», «Ô temps»): an initial
// is none of them.
bool EstMotUneMajuscule(char16_t c) { return c == u'\u00C0' || c == u'A' || c == u'Y' || c == u'\u00D4'; }

}  // namespace

std::vector<std::pair<int, int>> DecoupeEnPhrases(const kdt::ChaineN& paragraphe) {
  const std::u16string& t = paragraphe.U16();
  std::vector<std::pair<int, int>> phrases;
  std::size_t i = 0;
  const std::size_t n = t.size();
  while (i < n) {
    while (i < n && EstBlanc(t[i])) ++i;
    if (i >= n) break;
    const std::size_t debut = i;
    std::size_t fin = n;
    while (i < n) {
      if (!EstFinale(t[i])) {
        ++i;
        continue;
      }
      const std::size_t point = i;
      while (i < n && EstFinale(t[i])) ++i;
      // Closing signs, also after a blank («non. »), stay with the sentence.
      for (;;) {
        while (i < n && EstFermante(t[i])) ++i;
        std::size_t k = i;
        while (k < n && EstBlanc(t[k])) ++k;
        if (k == i || k >= n || (t[k] != u'\u00BB' && t[k] != u'\u201D' && t[k] != u')')) break;
        i = k;
      }
      if (i < n && !EstBlanc(t[i])) {
        // Heuristic of ours: a blank left out after a sentence's end («demain.Tu»): a word in lower case, the
        // sign, then a capital and a small letter, or a word of one capital letter («demain.À bientôt»,
        // «vu.Y a-t-il»). File names, abbreviations and initials stay whole.
        const bool suite =
            i + 1 < n && kdt::UniCaractere::EstMajuscule(t[i]) &&
            (kdt::UniCaractere::EstMinuscule(t[i + 1]) || (EstBlanc(t[i + 1]) && EstMotUneMajuscule(t[i])));
        std::size_t e = point;
        while (e > 0 && EstBlanc(t[e - 1])) --e;
        std::size_t d = e;
        while (d > 0 && kdt::UniCaractere::EstLettre(t[d - 1])) --d;
        const bool avant =
            e >= d + 2 && kdt::UniCaractere::EstMinuscule(t[e - 1]) &&
            (d == 0 || EstBlanc(t[d - 1]) || (EstFinale(t[d - 1]) && t[d - 1] != u'.') || t[d - 1] == u'\'' ||
             t[d - 1] == u'\u2019' || t[d - 1] == u'-' || t[d - 1] == u'\u00AB' || t[d - 1] == u'(');
        if (suite && avant && !EstAbreviationAvant(t, point)) {
          fin = i;
          break;
        }
        continue;
      }
      std::size_t suivant = i;
      while (suivant < n && EstBlanc(t[suivant])) ++suivant;
      if (suivant >= n) {
        fin = i;
        break;
      }
      // No sentence opens on a colon, a semicolon or a comma standing as a
      // sign: the period before it is an abbreviation's («P.-S. : merci»,
      // «etc. ; puis»); «:=» may open one.
      if ((t[suivant] == u':' || t[suivant] == u';' || t[suivant] == u',') &&
          (suivant + 1 >= n || EstBlanc(t[suivant + 1])))
        continue;
      if (kdt::UniCaractere::EstMinuscule(t[suivant]) &&
          !(t[point] == u'.' && i == point + 1 && EstPointFinalAvantMinuscule(t, point)))
        continue;
      if (t[point] == u'.' && i == point + 1 &&
          (EstAbreviationAvant(t, point) || EstAbreviationAvantChiffre(t, point, suivant)))
        continue;
      fin = i;
      break;
    }
    // Trailing blanks stay out of the sentence.
    std::size_t f = std::min(fin, n);
    while (f > debut && EstBlanc(t[f - 1])) --f;
    phrases.emplace_back(static_cast<int>(debut), static_cast<int>(f));
    i = std::max(fin, debut + 1);
  }
  return phrases;
}

void AjouteSousSegmentsCites(Segment& segment, std::vector<std::unique_ptr<Segment>>& enfants) {
  PhraseImpl* p = segment.DonnePhrase();
  if (!p) return;
  for (int k = segment.DonneDebut(); k < segment.DonneFin(); ++k) {
    const int jumeau = p->DonneNoJetonJumeau(k);
    if (p->DonneTypeJumeau(k) != 2 || jumeau <= k || jumeau >= segment.DonneFin() ||
        p->LgJetonDansTexteOrigAnalyse(k) != 1 || !EstGuillemetOuvrant(p->PremierCarDuJeton(k)))
      continue;
    if (jumeau - k > 2) {
      auto enfant = std::make_unique<Segment>(p, k + 1, jumeau);
      enfant->MetsEntreGuillemets(true);
      enfant->MetsParent(&segment);
      enfant->MetsEtatDecision(2);
      // A retained placeholder: the mother's trees that read the passage as one word are told apart.
      enfant->MetsCodes(1, 0);
      segment.AjouteSousSegment(enfant.get());
      enfants.push_back(std::move(enfant));
    }
    k = jumeau;
  }
}

bool EstAnalyseReussie(const ResAnalyseSegment& resultat) {
  const GraPhrase* graphe = resultat.DonneGraPhraseRetenue();
  if (!graphe || resultat.EstArbreDeSecours()) return false;
  return std::none_of(graphe->Bornes().begin(), graphe->Bornes().end(), [](const BornePrismeMsg* b) {
    return b->DonneMsg() && b->DonneFin() > b->DonnePremier();
  });
}

void AnalyseAvecCitations(Segment& segment, std::vector<std::unique_ptr<Segment>>& enfants,
                          const std::function<bool(Segment*)>& analyse, const std::function<bool()>& annule) {
  const Segment seul = segment;
  AjouteSousSegmentsCites(segment, enfants);
  if (enfants.empty()) {
    analyse(&segment);
    return;
  }
  bool reussie = analyse(&segment);
  for (const std::unique_ptr<Segment>& enfant : enfants)
    if (reussie && enfant->DonneEtatDecision() != 1) reussie = analyse(enfant.get());
  if (reussie || !annule()) return;
  segment = seul;
  analyse(&segment);
}

ParagrapheCorrige RequeteCorrection::Corrige(const kdt::ChaineN& paragraphe) {
  ParagrapheCorrige sortie;
  const auto phrases = DecoupeEnPhrases(paragraphe);
  const auto jetons = PhraseImpl::Jetonise(paragraphe);
  for (std::size_t k = 0; k < phrases.size(); ++k)
    CorrigePhrase(sortie, paragraphe, *jetons, phrases[k].first, phrases[k].second, k == 0, k + 1 == phrases.size());
  std::stable_sort(sortie.detections.begin(), sortie.detections.end(),
                   [](const DetectionParagraphe& a, const DetectionParagraphe& b) { return a.debut < b.debut; });
  return sortie;
}

void RequeteCorrection::CorrigePhrase(ParagrapheCorrige& sortie, const kdt::ChaineN& paragraphe,
                                      const PhraseImpl& jetons, int debut, int fin, bool ouvre, bool ferme) {
  auto phrase = PhraseImpl::Jetonise(
      paragraphe.SousChaine(static_cast<std::size_t>(debut), static_cast<std::size_t>(fin - debut)));
  phrase->AppariePhraseDansParagraphe(jetons, debut);
  if (phrase->NbJetons() > kMaxJetonsSegment) {
    // Past the parser's bound: each piece becomes a sentence of its own.
    const int nbJetons = phrase->NbJetons();
    const std::vector<Segment> morceaux = DecoupeEnSegments(*phrase, kMaxJetonsSegment, false);
    sortie.remarques.push_back("phrase de " + std::to_string(nbJetons) + " jetons coupée en " +
                               std::to_string(morceaux.size()) + " parties (au plus " +
                               std::to_string(kMaxJetonsSegment) + " jetons par phrase)");
    for (std::size_t k = 0; k < morceaux.size(); ++k) {
      const Segment& m = morceaux[k];
      const int d = phrase->DebutJetonDansTexteOrigAnalyse(m.DonneDebut());
      const int f = phrase->FinJetonDansTexteOrigAnalyse(m.DonneFin() - 1);
      CorrigePhrase(sortie, paragraphe, jetons, debut + d, debut + f, ouvre && k == 0,
                    ferme && k + 1 == morceaux.size());
    }
    return;
  }
  ++sortie.nbPhrases;
  if (!sortie.phrases.empty()) phrase->MetsPhrasePrecedente(sortie.phrases.back().get());
  phrase->MetsDebutDeParagraphe(ouvre ? 1 : 0);
  phrase->MetsFinDeParagraphe(ferme);
  PhraseImpl& p = *phrase;
  sortie.phrases.push_back(std::move(phrase));
  p.MetsAnalyseEnCours(true);
  // Whether the analysis gave a retained tree without failure interval.
  const auto analyse = [&](Segment* segment) {
    ++sortie.nbSegments;
    std::unique_ptr<ResAnalyseSegment> resultat;
    try {
      resultat.reset(analyseur_.Analyse(ctrl_, segment));
    } catch (const std::exception& e) {
      sortie.remarques.push_back(std::string("segment non analysé : ") + e.what());
    }
    if (!resultat) {
      analyseur_.TermineSegment();
      return false;
    }
    if (const GraPhrase* g = resultat->DonneGraPhraseRetenue()) {
      const Affiche* precedente = nullptr;
      for (int j = g->DonnePremier(); j < g->DonneFin(); ++j) {
        const Affiche* a = g->DonneAffiche(j);
        if (!a || a == precedente) continue;
        precedente = a;
        for (const ErreurAffichee* e : a->Erreurs()) {
          if (!e || !e->info) continue;
          int d = e->debut, f = e->fin;
          if (d < 0 || f <= d) {
            d = e->debutGroupe >= 0 ? e->debutGroupe : j;
            f = e->finGroupe > d ? e->finGroupe : j + 1;
          }
          int finTexte = debut + p.FinJetonDansTexteOrigAnalyse(f - 1);
          // A suggestion that runs on into the next sentence glued to this one («?Il» → «? Il»), or from the
          // segment's last sign into the word glued to it («;je» → «; je»), spans that word.
          if (const kdt::ChaineN& suite = p.DonneMotColleApres();
              f == p.NbJetons() && !suite.EstVide() && e->info->DonneSuggestion().texte.TerminePar(suite))
            finTexte += static_cast<int>(suite.Longueur());
          if (f < p.NbJetons() && f == segment->DonneFin() && d == f - 1 &&
              !e->info->DonneSuggestion().texte.EstVide()) {
            const int g = p.DonneFinMotColleApresSigne(f);
            if (g > f && e->info->DonneSuggestion().texte.TerminePar(p.DonneChaineOrigAnalyse(f, g)))
              finTexte = debut + p.FinJetonDansTexteOrigAnalyse(g - 1);
          }
          sortie.detections.push_back({debut + p.DebutJetonDansTexteOrigAnalyse(d), finTexte, e->info, e});
        }
      }
      for (const BornePrismeMsg* b : g->Bornes())
        if (b->DonneMsg() && b->DonneFin() > b->DonnePremier())
          sortie.intervalles.push_back({debut + p.DebutJetonDansTexteOrigAnalyse(b->DonnePremier()),
                                        debut + p.FinJetonDansTexteOrigAnalyse(b->DonneFin() - 1), b->DonneMsg()});
    }
    analyseur_.TermineSegment();
    const bool reussie = EstAnalyseReussie(*resultat);
    sortie.resultats.push_back(std::move(resultat));
    return reussie;
  };
  for (Segment& s : DecoupeEnSegments(p)) {
    sortie.segments.push_back(std::make_unique<Segment>(s));
    Segment* segment = sortie.segments.back().get();
    std::vector<std::unique_ptr<Segment>> enfants;
    const std::size_t detections = sortie.detections.size(), intervalles = sortie.intervalles.size(),
                      resultats = sortie.resultats.size();
    const int nbSegments = sortie.nbSegments;
    AnalyseAvecCitations(*segment, enfants, analyse, [&] {
      sortie.detections.resize(detections);
      sortie.intervalles.resize(intervalles);
      sortie.resultats.resize(resultats);
      sortie.nbSegments = nbSegments;
      return true;
    });
    for (std::unique_ptr<Segment>& enfant : enfants) sortie.segments.push_back(std::move(enfant));
  }
  p.MetsAnalyseEnCours(false);
}

void CorrigeParagraphes(std::size_t n, const std::function<kdt::ChaineN(std::size_t)>& texte, int nbFils,
                        const std::function<std::unique_ptr<AnalyseurAbs>()>& fabrique,
                        const std::function<void(std::size_t, ParagrapheCorrige&)>& livre) {
  auto corrige = [&](AnalyseurAbs* analyseur, CtrlCorr& ctrl, std::size_t i) {
    if (!analyseur) {
      ParagrapheCorrige p;
      p.remarques.push_back("aucun analyseur pour la correction");
      return p;
    }
    RequeteCorrection requete(*analyseur, &ctrl);
    try {
      return requete.Corrige(texte(i));
    } catch (const std::exception& e) {
      ParagrapheCorrige p;
      p.remarques.push_back(std::string("paragraphe non corrigé : ") + e.what());
      return p;
    }
  };
  if (nbFils <= 1 || n <= 1) {
    auto analyseur = fabrique();
    CtrlCorrection ctrl;
    for (std::size_t i = 0; i < n; ++i) {
      ParagrapheCorrige p = corrige(analyseur.get(), ctrl, i);
      livre(i, p);
    }
    return;
  }
  // Results wait in a ring of `fenetre` slots: a thread takes paragraph i
  // only once i is inside the window of the next one to deliver.
  const std::size_t fenetre = static_cast<std::size_t>(nbFils) * 4;
  std::vector<std::unique_ptr<ParagrapheCorrige>> prets(fenetre);
  std::mutex mutex;
  std::condition_variable place;  // a slot came free (for the threads)
  std::condition_variable pret;   // the next paragraph to deliver is ready
  std::size_t suivant = 0;        // next paragraph to take
  std::size_t livres = 0;         // paragraphs delivered
  auto travaille = [&] {
    auto analyseur = fabrique();
    CtrlCorrection ctrl;
    for (;;) {
      std::size_t i;
      {
        std::unique_lock<std::mutex> verrou(mutex);
        place.wait(verrou, [&] { return suivant >= n || suivant < livres + fenetre; });
        if (suivant >= n) return;
        i = suivant++;
      }
      auto p = std::make_unique<ParagrapheCorrige>(corrige(analyseur.get(), ctrl, i));
      bool attendu;
      {
        std::lock_guard<std::mutex> verrou(mutex);
        prets[i % fenetre] = std::move(p);
        attendu = i == livres;
      }
      if (attendu) pret.notify_one();
    }
  };
  std::vector<std::thread> fils;
  const std::size_t nb = std::min(static_cast<std::size_t>(nbFils), n);
  for (std::size_t k = 0; k < nb; ++k) fils.emplace_back(travaille);
  while (livres < n) {
    std::unique_ptr<ParagrapheCorrige> p;
    {
      std::unique_lock<std::mutex> verrou(mutex);
      pret.wait(verrou, [&] { return prets[livres % fenetre] != nullptr; });
      p = std::move(prets[livres % fenetre]);
    }
    livre(livres, *p);
    p.reset();
    {
      std::lock_guard<std::mutex> verrou(mutex);
      ++livres;
    }
    place.notify_one();
  }
  for (std::thread& f : fils) f.join();
}
