// The analyser's cache of main-dictionary answers: kept forms are copies on
// the way in, shared with the readings made from them until one changes its
// form; a sentence analysed again gets the same readings without a search;
// a change of the context's settings or dictionary empties the cache.
#include "analex/reponses_dico_en_cache.h"

#include <algorithm>
#include <string>
#include <vector>

#include "analex_test_commun.h"
#include "dico/formes/info_forme_dico_francais.h"
#include "dico/formes/info_mot_modifiable.h"
#include "reglages/positions_reglages.h"
#include "reglages/reglages_fr.h"

namespace {

using Formes = ReponsesDicoEnCache::Formes;

TEST(ReponsesDicoEnCache, ClesEtCopies) {
  ContextePerso contexte;
  auto recherche = std::make_shared<rdico::InterfaceRechercheDico>();
  contexte.InstalleRechercheDico(1, recherche);
  ReponsesDicoEnCache cache;
  const kdt::ChaineN de("de");
  // Nothing is served before the first validation.
  EXPECT_EQ(cache.Trouve(recherche.get(), de, 5), nullptr);
  cache.Valide(&contexte);
  ASSERT_EQ(cache.Trouve(recherche.get(), de, 5), nullptr);
  Formes donnees = {std::make_shared<rdico::InfoFormeDicoFrancais>()};
  donnees[0]->Forme = de;
  donnees[0]->Cout = 2;
  donnees[0]->InfoMot->Info = 7;
  cache.Garde(donnees);
  // The caller goes on changing the forms it was given (a word record
  // through InfoMotModifiable).
  donnees[0]->Cout = 0;
  rdico::InfoMotModifiable(*donnees[0]).Info = 0;

  const Formes* gardees = cache.Trouve(recherche.get(), de, 5);
  ASSERT_NE(gardees, nullptr);
  ASSERT_EQ(gardees->size(), 1u);
  EXPECT_NE((*gardees)[0], donnees[0]);
  EXPECT_EQ((*gardees)[0]->Cout, 2);
  EXPECT_EQ((*gardees)[0]->InfoMot->Info, 7u);
  Formes copies;
  ReponsesDicoEnCache::Copie(*gardees, copies);
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_NE(copies[0], (*gardees)[0]);
  EXPECT_EQ(copies[0]->InfoMot, (*gardees)[0]->InfoMot);  // shared until changed
  EXPECT_EQ(copies[0]->Forme.PreteUTF8(), "de");
  rdico::InfoMotModifiable(*copies[0]).Info = 3;
  EXPECT_EQ((*gardees)[0]->InfoMot->Info, 7u);

  // Other flags (in any of their four parts), another text, another search.
  for (std::uint64_t cle : {std::uint64_t{4}, std::uint64_t{5} | (std::uint64_t{2} << 32)})
    EXPECT_EQ(cache.Trouve(recherche.get(), de, cle), nullptr) << cle;
  EXPECT_EQ(cache.Trouve(recherche.get(), kdt::ChaineN("des"), 5), nullptr);
  rdico::InterfaceRechercheDico autre;
  EXPECT_EQ(cache.Trouve(&autre, de, 5), nullptr);
  // A miss of another search keeps nothing.
  cache.Garde(donnees);
  EXPECT_EQ(cache.Taille(), 1u);

  // Suspended: nothing served until validated again, when it is still whole.
  cache.Suspend();
  EXPECT_EQ(cache.Trouve(recherche.get(), de, 5), nullptr);
  cache.Valide(&contexte);
  EXPECT_NE(cache.Trouve(recherche.get(), de, 5), nullptr);
  // Another dictionary in the context empties it.
  contexte.InstalleRechercheDico(1, std::make_shared<rdico::InterfaceRechercheDico>());
  cache.Valide(&contexte);
  EXPECT_EQ(cache.Taille(), 0u);
}

// A full cache starts a new generation: an answer asked again stays through
// any number of generations, one never asked again goes, and a new answer in
// the node of a dropped one has only its own forms.
TEST(ReponsesDicoEnCache, LesReponsesRedemandeesRestent) {
  ContextePerso contexte;
  auto recherche = std::make_shared<rdico::InterfaceRechercheDico>();
  contexte.InstalleRechercheDico(1, recherche);
  ReponsesDicoEnCache cache;
  cache.Valide(&contexte);
  auto garde = [&](const std::string& texte) {
    ASSERT_EQ(cache.Trouve(recherche.get(), kdt::ChaineN(texte), 1), nullptr) << texte;
    Formes formes = {std::make_shared<rdico::InfoFormeDicoFrancais>()};
    formes[0]->Forme = kdt::ChaineN(texte);
    cache.Garde(formes);
  };
  garde("de");
  garde("oubliée");
  const std::size_t n = 3 * ReponsesDicoEnCache::kMaxReponses;
  for (std::size_t i = 0; i < n; ++i) {
    garde("m" + std::to_string(i));
    if (i % 1000 == 0) {
      ASSERT_NE(cache.Trouve(recherche.get(), kdt::ChaineN("de"), 1), nullptr) << i;
    }
  }
  const Formes* de = cache.Trouve(recherche.get(), kdt::ChaineN("de"), 1);
  ASSERT_NE(de, nullptr);
  ASSERT_EQ(de->size(), 1u);
  EXPECT_EQ((*de)[0]->Forme.PreteUTF8(), "de");
  EXPECT_EQ(cache.Trouve(recherche.get(), kdt::ChaineN("oubliée"), 1), nullptr);
  // The last answers are kept in the nodes of dropped ones: their own forms only.
  const std::string dernier = "m" + std::to_string(n - 1);
  const Formes* derniere = cache.Trouve(recherche.get(), kdt::ChaineN(dernier), 1);
  ASSERT_NE(derniere, nullptr);
  ASSERT_EQ(derniere->size(), 1u);
  EXPECT_EQ((*derniere)[0]->Forme.PreteUTF8(), dernier);
  EXPECT_LE(cache.Taille(), 2 * ReponsesDicoEnCache::kMaxReponses);
}

// An empty answer is kept as found, in its own set: many of them (the
// spellings tried for unknown words) push no answer with forms out.
TEST(ReponsesDicoEnCache, ReponsesVidesAPart) {
  ContextePerso contexte;
  auto recherche = std::make_shared<rdico::InterfaceRechercheDico>();
  contexte.InstalleRechercheDico(1, recherche);
  ReponsesDicoEnCache cache;
  cache.Valide(&contexte);
  const kdt::ChaineN de("de"), pomes("pomes");
  ASSERT_EQ(cache.Trouve(recherche.get(), de, 1), nullptr);
  Formes formes = {std::make_shared<rdico::InfoFormeDicoFrancais>()};
  formes[0]->Forme = de;
  cache.Garde(formes);
  ASSERT_EQ(cache.Trouve(recherche.get(), pomes, 1), nullptr);
  cache.Garde({});
  const Formes* vide = cache.Trouve(recherche.get(), pomes, 1);
  ASSERT_NE(vide, nullptr);
  EXPECT_TRUE(vide->empty());
  // The same text under other flags is another key.
  EXPECT_EQ(cache.Trouve(recherche.get(), pomes, 2), nullptr);
  for (std::size_t i = 0; i < 2 * ReponsesDicoEnCache::kMaxReponses; ++i) {
    ASSERT_EQ(cache.Trouve(recherche.get(), kdt::ChaineN("x" + std::to_string(i)), 1), nullptr);
    cache.Garde({});
  }
  const Formes* gardee = cache.Trouve(recherche.get(), de, 1);
  ASSERT_NE(gardee, nullptr);
  ASSERT_EQ(gardee->size(), 1u);
  EXPECT_EQ((*gardee)[0]->Forme.PreteUTF8(), "de");
  EXPECT_NE(cache.Trouve(recherche.get(), pomes, 1), nullptr);
  // Emptied with the answers.
  contexte.InstalleRechercheDico(1, std::make_shared<rdico::InterfaceRechercheDico>());
  cache.Valide(&contexte);
  EXPECT_EQ(cache.Taille(), 0u);
}

// Answers «chat» and «chien» only, and counts the no-form tests it is asked.
class RechercheSansFormeComptee : public rdico::InterfaceRechercheDico {
 public:
  bool PeutTrouverFormes(const kdt::ChaineN& forme, const rdico::OptionsRechercheDico&) const override {
    ++demandes;
    return forme == kdt::ChaineN("chat") || forme == kdt::ChaineN("chien");
  }
  mutable int demandes = 0;
};

TEST(ReponsesDicoEnCache, TestSansFormeGarde) {
  ContextePerso contexte;
  auto recherche = std::make_shared<RechercheSansFormeComptee>();
  contexte.InstalleRechercheDico(1, recherche);
  ReponsesDicoEnCache cache;
  const rdico::OptionsRechercheDico options;
  const kdt::ChaineN chat("chat"), chaa("chaa");
  // Not validated yet: asked every time.
  EXPECT_FALSE(cache.Sert(recherche.get()));
  EXPECT_TRUE(cache.PeutTrouverFormes(recherche.get(), chat, 1, options));
  EXPECT_TRUE(cache.PeutTrouverFormes(recherche.get(), chat, 1, options));
  EXPECT_EQ(recherche->demandes, 2);
  EXPECT_EQ(cache.TailleFormesPossibles(), 0u);

  // Active: each text and key asked once, a no as well as a yes.
  cache.Valide(&contexte);
  EXPECT_TRUE(cache.Sert(recherche.get()));
  const std::uint64_t generation = cache.Generation();
  recherche->demandes = 0;
  for (int fois = 0; fois < 3; ++fois) {
    EXPECT_TRUE(cache.PeutTrouverFormes(recherche.get(), chat, 1, options));
    EXPECT_FALSE(cache.PeutTrouverFormes(recherche.get(), chaa, 1, options));
    EXPECT_TRUE(cache.PeutTrouverFormes(recherche.get(), chat, std::uint64_t{1} << 48, options));
  }
  EXPECT_EQ(recherche->demandes, 3);
  // The answer cache keeps its own keys beside these.
  EXPECT_EQ(cache.Trouve(recherche.get(), chat, 1), nullptr);
  EXPECT_EQ(cache.Taille(), 0u);

  // Another search than the context's main one is asked, and nothing kept for it.
  RechercheSansFormeComptee autre;
  EXPECT_FALSE(autre.PeutTrouverFormes(chaa, options));
  EXPECT_FALSE(cache.PeutTrouverFormes(&autre, chaa, 1, options));
  EXPECT_FALSE(cache.PeutTrouverFormes(&autre, chaa, 1, options));
  EXPECT_EQ(autre.demandes, 3);
  EXPECT_FALSE(cache.Sert(&autre));
  EXPECT_FALSE(cache.PeutTrouverFormes(nullptr, chat, 1, options));

  // Suspended: asked; validated again with the same context: kept still,
  // under the same generation.
  cache.Suspend();
  EXPECT_FALSE(cache.Sert(recherche.get()));
  recherche->demandes = 0;
  EXPECT_TRUE(cache.PeutTrouverFormes(recherche.get(), chat, 1, options));
  EXPECT_EQ(recherche->demandes, 1);
  cache.Valide(&contexte);
  EXPECT_TRUE(cache.PeutTrouverFormes(recherche.get(), chat, 1, options));
  EXPECT_EQ(recherche->demandes, 1);
  EXPECT_EQ(cache.Generation(), generation);

  // Another main dictionary: its own answers, under a generation no cache had.
  auto nouvelle = std::make_shared<RechercheSansFormeComptee>();
  contexte.InstalleRechercheDico(1, nouvelle);
  cache.Valide(&contexte);
  EXPECT_EQ(cache.TailleFormesPossibles(), 0u);
  const ReponsesDicoEnCache autreCache;
  EXPECT_NE(cache.Generation(), generation);
  EXPECT_NE(autreCache.Generation(), generation);
  EXPECT_NE(autreCache.Generation(), cache.Generation());
  EXPECT_FALSE(cache.PeutTrouverFormes(nouvelle.get(), chaa, 1, options));
  EXPECT_EQ(nouvelle->demandes, 1);
}

// Every reading of the segment: position, form, category, state, the count
// of corrections and the inflections of its dictionary form (a reading
// changes its form: a later analysis must not read those changes).
std::vector<std::string> Lectures(const AnalyseTest& t) {
  std::vector<std::string> r;
  for (int p = 0; p <= t.phrase->NbJetons(); ++p)
    for (Mot* m : t.analex.LecturesParDebut(p)) {
      std::string l = std::to_string(p) + " " + m->DonneChaine().PreteUTF8() + " " +
                      std::to_string(m->DonneCategorie()) + (m->EstNonElimine() ? "" : " éliminée") + " " +
                      std::to_string(m->DonneAttributOctet());
      if (const auto f = m->DonneInfoForme()) {
        l += " cout " + std::to_string(f->Cout) + " flexions";
        for (std::size_t k = 0; k < f->NbFlexions(); ++k) l += " " + std::to_string(f->NosFlexions[k].NoFlexion);
      }
      r.push_back(l);
    }
  return r;
}

// Notes the texts searched, then asks the real search.
class RechercheNotee : public rdico::InterfaceRechercheDico {
 public:
  explicit RechercheNotee(std::shared_ptr<rdico::InterfaceRechercheDico> r) : r_(std::move(r)) {}
  void DonneMotsAvecListe(const std::vector<kdt::ChaineN>& f, const rdico::OptionsRechercheDico& o,
                          rdico::ListeFormesDico& res, rdico::DelegueInterruptionRecherche* d) const override {
    textes.push_back(f.empty() ? std::string() : f[0].PreteUTF8());
    r_->DonneMotsAvecListe(f, o, res, d);
  }
  kdt::ChaineN DonneTexteNoMot(std::uint32_t noMot) const override { return r_->DonneTexteNoMot(noMot); }
  // The texts of one word searched since the last call.
  std::vector<std::string> Mots() {
    std::vector<std::string> r;
    for (const std::string& t : textes)
      if (t.find(' ') == std::string::npos) r.push_back(t);
    textes.clear();
    return r;
  }
  mutable std::vector<std::string> textes;

 private:
  std::shared_ptr<rdico::InterfaceRechercheDico> r_;
};

int Reanalyse(AnalyseTest& t) {
  t.analex.Recommence();
  t.analex.Reinitialise();
  return t.Analyse();
}

TEST(ReponsesDicoEnCache, PhraseAnalyseeDeNouveau) {
  DicoAnalexTest d(AvecFormesDeBase({{"pommmes", 90, "", 45}}));
  auto notee = std::make_shared<RechercheNotee>(d.recherche->Base());
  d.contexte.InstalleRechercheDico(1, notee);
  auto reglages = std::make_shared<ReglagesFR>(d.contexte);
  d.contexte.InstalleReglages(1, reglages, true);
  // An unknown word too, for the tolerant search of a token.
  AnalyseTest t(d.contexte, "Les enfants mangent des pommmes et des pomes.");
  ASSERT_EQ(t.Analyse(), 0);
  const std::vector<std::string> premieres = Lectures(t);
  const std::vector<std::string> mots = notee->Mots();
  ASSERT_FALSE(mots.empty());

  // The same sentence again: the same readings; no word, and no word with
  // the next one (the tolerant look-up of a token), is searched again (the
  // sentence walk of the segment is).
  ASSERT_EQ(Reanalyse(t), 0);
  EXPECT_EQ(Lectures(t), premieres);
  EXPECT_FALSE(notee->textes.empty());
  for (const std::string& texte : notee->textes) EXPECT_GT(std::count(texte.begin(), texte.end(), ' '), 1) << texte;
  EXPECT_EQ(notee->Mots(), std::vector<std::string>{});
  // And again: the readings share the kept forms (those of the last
  // analysis's readings come back). A reading that changes its form gets a
  // copy of its own first, so the next analysis reads the kept forms as
  // they were.
  std::vector<std::shared_ptr<rdico::InfoFormeDicoFrancais>> avant;
  for (int p = 0; p <= t.phrase->NbJetons(); ++p)
    for (Mot* m : t.analex.LecturesParDebut(p))
      if (auto f = m->DonneInfoForme()) avant.push_back(std::move(f));
  ASSERT_FALSE(avant.empty());
  ASSERT_EQ(Reanalyse(t), 0);
  EXPECT_EQ(Lectures(t), premieres);
  EXPECT_EQ(notee->Mots(), std::vector<std::string>{});
  int partagees = 0;
  for (int p = 0; p <= t.phrase->NbJetons(); ++p)
    for (Mot* m : t.analex.LecturesParDebut(p)) {
      if (!m->DonneInfoForme()) continue;
      partagees += static_cast<int>(std::count(avant.begin(), avant.end(), m->DonneInfoForme()));
      rdico::InfoFormeDicoFrancais* propre = m->DonneLexie()->DonneInfoFormeModifiable();
      ASSERT_NE(propre, nullptr);
      EXPECT_EQ(std::count_if(avant.begin(), avant.end(), [&](const auto& f) { return f.get() == propre; }), 0)
          << m->DonneChaine().PreteUTF8();
      propre->Cout = 77;
      propre->NosFlexions[0].NoFlexion = 255;
      m->MetsDrapeauEtat1(!m->EstDrapeauEtat1());
    }
  EXPECT_GT(partagees, 0);
  avant.clear();
  ASSERT_EQ(Reanalyse(t), 0);
  EXPECT_EQ(Lectures(t), premieres);
  EXPECT_EQ(notee->Mots(), std::vector<std::string>{});

  // A setting changed: every word is searched again.
  reglages->Mets(reglages_fr::pos::kGeneralAbrevAEviter, !reglages->Booleen(reglages_fr::pos::kGeneralAbrevAEviter));
  ASSERT_EQ(Reanalyse(t), 0);
  EXPECT_EQ(Lectures(t), premieres);
  EXPECT_EQ(notee->Mots(), mots);

  // Another dictionary: searched in it.
  auto autre = std::make_shared<RechercheNotee>(d.recherche->Base());
  d.contexte.InstalleRechercheDico(1, autre);
  ASSERT_EQ(Reanalyse(t), 0);
  EXPECT_EQ(Lectures(t), premieres);
  EXPECT_EQ(autre->Mots(), mots);
}

// The token flags, the marks the deposits left at each place, and every
// reading with its span, texts, values and state.
std::vector<std::string> DecritLectures(PhraseImpl& phrase, Analex& analex) {
  std::vector<std::string> r;
  for (int p = 0; p < phrase.NbJetons(); ++p) {
    r.push_back("jeton " + std::to_string(analex.DonneDrapeauxJeton(p)));
    // What the deposits left at the place: the rare-word, no-correction,
    // regionalism and usage marks and the bound of the readings that need
    // no correction.
    const Analex::_typInfoPos* info = analex.DonneInfoPos(p);
    if (!info) {
      ADD_FAILURE() << "no place " << p;
      continue;
    }
    std::string marques = "place";
    for (std::uint8_t drapeau : info->drapeaux) marques += " " + std::to_string(drapeau);
    r.push_back(marques + " borne " + std::to_string(info->borneSansCorrection));
  }
  for (int p = 0; p <= phrase.NbJetons(); ++p)
    for (Mot* m : analex.LecturesParDebut(p)) {
      r.push_back(std::string(m->ATraitLexical42() ? "d" : "-") + (m->ATraitLexical20() ? "c" : "-") +
                  (m->ATraitLexical25() ? "v" : "-") + " " + std::to_string(m->Detections(0).size()) + " " +
                  std::to_string(m->DonneOrigine()));
      EXPECT_EQ(m->DonnePhrase(), &phrase);
      r.push_back(std::to_string(p) + " " + std::to_string(m->DonneDebut()) + "-" + std::to_string(m->DonneFin()) +
                  " " + m->DonneChaine().PreteUTF8() + " " + m->DonneChaineCasse().PreteUTF8() + " " +
                  m->DonneChaineTexte().PreteUTF8() + " " + std::to_string(m->DonneCategorie()) + " " +
                  std::to_string(m->DonneAttributOctet()) + " " + std::to_string(m->DonnePourcentage()) + " " +
                  std::to_string(m->DonneDrapeauxMorpho()) + " " + std::to_string(m->DonneModes()) + " " +
                  std::to_string(m->DonneTemps()) + " " + std::to_string(m->DonnePersonnes()) + " " +
                  std::to_string(m->DonneValeurLexieVerbe()) + (m->EstNonElimine() ? "" : " éliminée"));
    }
  return r;
}

// A reading copied from the one kept for its entry and typed text in another
// sentence, or at another place of the same one, is the reading made anew
// there: its span, its sentence and the blanks after it are its own, and a
// capital at the sentence start gives another reading than the same word
// within it. A copy that takes the spelling gate's kept verdict carries the
// same marks and detections and leaves the same token flags. A verb's copy
// has the verb values of a new one, and a form that is a past participle and
// a finite form («fait») still gives both readings. The marks the deposit
// leaves at the reading's place are those of a new reading too.
TEST(ReponsesDicoEnCache, LecturesCopieesDUneAutreOccurrence) {
  DicoAnalexTest d(AvecFormesDeBase({{"fait", 70, "faire", 151, {23, 65}}, {"et", 80, "", 157}}));
  const auto decrit = DecritLectures;
  const std::string texte = "Des enfants, des  enfants et des enfants mangent des Enfants et fait.";
  AnalyseTest seule(d.contexte, texte);
  ASSERT_EQ(seule.Analyse(), 0);
  const std::vector<std::string> attendues = decrit(*seule.phrase, seule.analex);
  ASSERT_FALSE(attendues.empty());

  // Another analyser reads another sentence first: the readings of the
  // second one then come from the readings kept for their entries.
  AnalyseTest apres(d.contexte, "Les enfants des voisins fait et mangent des enfants.");
  ASSERT_EQ(apres.Analyse(), 0);
  const std::uint64_t trouves = apres.analex.DonneReponsesEnCache().ModelesTrouves();
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(texte));
  Segment segment(phrase.get(), 0, phrase->NbJetons());
  apres.analex.Recommence();
  apres.analex.Reinitialise();
  ASSERT_EQ(apres.analex.Analyse(nullptr, &segment), 0);
  EXPECT_EQ(decrit(*phrase, apres.analex), attendues);
  EXPECT_GT(apres.analex.DonneReponsesEnCache().ModelesTrouves(), trouves);
}

// An entry of a token of signs is filled by the look-up that opened it, once:
// a look-up nested in its deposits gets no ticket, no other entry opens and
// none is served meanwhile; an entry the cache stops serving while open
// serves nothing. Keys differ by flags, state and either text.
TEST(ReponsesDicoEnCache, EntreesDeSignes) {
  ContextePerso contexte;
  contexte.InstalleRechercheDico(1, std::make_shared<rdico::InterfaceRechercheDico>());
  ReponsesDicoEnCache cache;
  EXPECT_EQ(cache.TrouveSigne(1, 6, u",", u","), nullptr);
  EXPECT_FALSE(cache.GardeSigne());  // not active: nothing opens
  EXPECT_EQ(cache.PrendsTicketSigne(), 0u);
  cache.Valide(&contexte);
  ASSERT_EQ(cache.TrouveSigne(1, 6, u",", u","), nullptr);
  EXPECT_TRUE(cache.GardeSigne());
  const std::uint64_t ticket = cache.PrendsTicketSigne();
  ASSERT_NE(ticket, 0u);
  EXPECT_EQ(cache.PrendsTicketSigne(), 0u);
  ReponsesDicoEnCache::LecturesSigne* entree = cache.EnRemplissage(ticket);
  ASSERT_NE(entree, nullptr);
  EXPECT_EQ(cache.EnRemplissage(0), nullptr);
  EXPECT_EQ(cache.TrouveSigne(1, 6, u"(", u"("), nullptr);
  EXPECT_FALSE(cache.GardeSigne());  // another entry does not open while one is
  EXPECT_EQ(cache.EnRemplissage(ticket), entree);
  entree->lectures.emplace_back();
  cache.FinitSigne();
  EXPECT_EQ(cache.EnRemplissage(ticket), nullptr);

  const ReponsesDicoEnCache::LecturesSigne* gardee = cache.TrouveSigne(1, 6, u",", u",");
  ASSERT_NE(gardee, nullptr);
  EXPECT_TRUE(gardee->gardable);
  EXPECT_EQ(gardee->lectures.size(), 1u);
  struct Cle {
    std::uint64_t drapeaux, etat;
    std::u16string travail, tape;
  };
  for (const Cle& c : {Cle{1u | (std::uint64_t{1} << 48), 6, u",", u","}, Cle{1, 7, u",", u","},
                       Cle{1, 6 | (std::uint64_t{8} << 16), u",", u","}, Cle{1, 6 | (std::uint64_t{45} << 32), u",", u","},
                       Cle{1, 6, u"\u2019", u","}, Cle{1, 6, u",", u"\u2019"}, Cle{1, 6, u",,", u","}})
    EXPECT_EQ(cache.TrouveSigne(c.drapeaux, c.etat, c.travail, c.tape), nullptr) << c.etat;

  // Open when the cache stops serving: the entry serves nothing after.
  ASSERT_EQ(cache.TrouveSigne(1, 6, u";", u";"), nullptr);
  cache.GardeSigne();
  ASSERT_NE(cache.PrendsTicketSigne(), 0u);
  cache.Suspend();
  cache.Valide(&contexte);
  const ReponsesDicoEnCache::LecturesSigne* abandonnee = cache.TrouveSigne(1, 6, u";", u";");
  ASSERT_NE(abandonnee, nullptr);
  EXPECT_FALSE(abandonnee->gardable);
  EXPECT_EQ(cache.TailleSignes(), 2u);
}

// The signs of a sentence read after another sentence with the same signs
// are deposited again from the kept readings (no entry is added), and their
// readings, marks and blanks are those of a new analysis: signs glued to a
// word, after two blanks, at the sentence's end.
TEST(ReponsesDicoEnCache, SignesDeposesDeNouveau) {
  DicoAnalexTest d(AvecFormesDeBase({{",", 61, "", 180},
                                     {"(", 62, "", 180},
                                     {")", 63, "", 180},
                                     {"\u00AB", 64, "", 180},
                                     {"\u00BB", 65, "", 180}}));
  const auto decrit = [](PhraseImpl& phrase, Analex& analex) {
    std::vector<std::string> r = DecritLectures(phrase, analex);
    for (int p = 0; p <= phrase.NbJetons(); ++p)
      for (Mot* m : analex.LecturesParDebut(p)) r.push_back(std::to_string(m->DonneNbBlancsApresOrig()));
    return r;
  };
  const std::string texte = "Des enfants, (des enfants)  et \u00AB des  enfants \u00BB, des enfants.";
  AnalyseTest seule(d.contexte, texte);
  ASSERT_EQ(seule.Analyse(), 0);
  const std::vector<std::string> attendues = decrit(*seule.phrase, seule.analex);
  ASSERT_FALSE(attendues.empty());

  AnalyseTest apres(d.contexte, "Les enfants ( mangent ) ,\u00AB des\u00BB pommes.");
  ASSERT_EQ(apres.Analyse(), 0);
  const std::size_t signes = apres.analex.DonneReponsesEnCache().TailleSignes();
  EXPECT_GT(signes, 0u);
  auto phrase = PhraseImpl::Jetonise(kdt::ChaineN(texte));
  Segment segment(phrase.get(), 0, phrase->NbJetons());
  apres.analex.Recommence();
  apres.analex.Reinitialise();
  ASSERT_EQ(apres.analex.Analyse(nullptr, &segment), 0);
  EXPECT_EQ(decrit(*phrase, apres.analex), attendues);
  EXPECT_EQ(apres.analex.DonneReponsesEnCache().TailleSignes(), signes);
}

}  // namespace
