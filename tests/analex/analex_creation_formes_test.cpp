// Readings made from the main dictionary's answer: the screening of the
// forms, the tests of a created reading, the correction refusal, the form
// doubles, and the admission of a new reading (ValideNouveauMot).
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analex_test_commun.h"
#include "analex/reponses_dico_en_cache.h"
#include "dico/formes/graphies_flexion.h"
#include "dico/recherche/structure_dico.h"
#include "mots/fabrique_mots_test.h"
#include "mots/mots_fixes.h"
#include "constantes/table_mots_fixes.h"
#include "reglages/services_reglages.h"
#include "verbule/formes_speciales_caracteres.h"

namespace {

// Answers every query with copies of its forms; a form without an end ends
// with the text searched.
class RechercheFormes : public rdico::InterfaceRechercheDico {
 public:
  // The options are ignored, so an exact and a correcting search get the same forms and any
  // difference in the outcome comes from the analyser. Copies are returned so that filling in an
  // end, or a change made by the analyser, does not reach the stored forms. A form left with end
  // 0, searched with «chat», comes back with end 4.
  void DonneMotsAvecListe(const std::vector<kdt::ChaineN>& textes, const rdico::OptionsRechercheDico&,
                          rdico::ListeFormesDico& resultats, rdico::DelegueInterruptionRecherche*) const override {
    resultats.clear();
    for (const InfoFormeLexie& f : formes) {
      auto copie = f->Clone();
      if (copie->Fin == 0) copie->Fin = static_cast<std::uint16_t>(textes.front().Longueur());
      resultats.push_back(copie);
    }
  }
  // Read again at every search, so a test can replace the forms between two look-ups.
  std::vector<InfoFormeLexie> formes;
};

// An analyser over a context whose main search answers `formes`.
struct Isole {
  // The search is installed in the context before the analyser is reset and used; `analex` already
  // holds the address of `contexte` by then.
  explicit Isole(std::vector<InfoFormeLexie> formes) {
    auto r = std::make_shared<RechercheFormes>();
    r->formes = std::move(formes);
    contexte.InstalleRechercheDico(1, r);
    analex.Reinitialise();
  }
  ~Isole() {
    for (Mot* m : liste) delete m;
  }
  // The readings of an isolated text (a correcting look-up with `tolerant`).
  const ListeMots& Cherche(const char* texte, bool tolerant = false, int typeAnalyse = 9) {
    // Readings of the previous call are deleted here, so a pointer kept from an earlier Cherche is
    // no longer valid after the next one.
    for (Mot* m : liste) delete m;
    liste.clear();
    analex.CreeMotsPourChaine(liste, kdt::ChaineN(texte), tolerant, false, false, false, typeAnalyse, false,
                              tolerant ? 2 : 0);
    return liste;
  }
  // Tells whether a reading of this word number survived the last Cherche; tests give their forms
  // distinct numbers to find them again.
  bool A(std::int32_t noMot) const {
    for (Mot* m : liste)
      if (m->DonneNoMot() == noMot) return true;
    return false;
  }
  // Declared before `analex`, whose initialiser takes its address, and therefore destroyed after
  // it.
  ContextePerso contexte;
  Analex analex{&contexte};
  ListeMots liste;
};

// A form of the fake dictionary that passes the usual filters, so a test changes just the field it
// is about. The word flags start at 0x4 because a word with flags 0 is refused by analysis kind 3,
// as FiltresDuMotIsole shows.
InfoFormeLexie Forme(const char* texte, std::uint16_t categorie, std::int32_t noMot,
                     std::initializer_list<std::uint16_t> traits = {}) {
  InfoFormeLexie f = essai::Forme(texte, categorie, noMot, traits);
  f->InfoMot->Info = 0x4;
  f->InfoMot->ChaineMot = kdt::ChaineN(texte);
  essai::AjouteFlexions(f, {17});
  return f;
}

}  // namespace

// Each screening rule of the answer's forms, with a form it drops and one it keeps.
TEST(CreeMotsPourResultats, CriblageDesFormes) {
  // One row is one call of EcarteFormeResultat. `prepare` alters a common form, «chat» from 0 to
  // 4, so a row states just what sets it apart.
  struct Cas {
    const char* regle;
    std::function<void(rdico::InfoFormeDicoFrancais&)> prepare;
    const char* texte;  // the searched text, read by offset
    bool phrase;        // sentence mode (else the single-word mode 1)
    bool correction;    // a correcting search
    std::vector<std::pair<int, int>> plages;
    bool ecartee;
  };
  // Both variants have a prefix length of 2 and differ by flag 32 alone, which isolates the flag's
  // effect.
  auto affixe = [](bool drapeau32) {
    return [drapeau32](rdico::InfoFormeDicoFrancais& f) {
      f.InfoMot->LongueurPrefixe = 2;
      f.Info = drapeau32 ? 32 : 0;
    };
  };
  // Places a form over the characters from `debut` up to, but not including, `fin`: «-» from 1 to
  // 2 lies over the middle sign of «a–b».
  auto texte = [](const char* t, int debut, int fin) {
    return [=](rdico::InfoFormeDicoFrancais& f) {
      f.Forme = kdt::ChaineN(t);
      f.Debut = static_cast<std::uint16_t>(debut);
      f.Fin = static_cast<std::uint16_t>(fin);
    };
  };
  auto flexions = [](const char* t, std::uint8_t premiere, std::uint8_t seconde) {
    return [=](rdico::InfoFormeDicoFrancais& f) {
      f.Forme = kdt::ChaineN(t);
      f.NosFlexions[0].NoFlexion = premiere;
      f.NosFlexions[1].NoFlexion = seconde;
    };
  };
  // Number 73 with 255 in the second slot, against the pair 65 and 72 used for the participle row.
  auto flexion73 = [&](const char* t) { return flexions(t, 73, 255); };
  // Rows are mostly grouped so that one change turns the verdict. For the special forms, text
  // offsets decide: a form from 2 to 4 starts strictly inside the span 1 to 3, and a form from 0
  // to 3 ends strictly inside the span 2 to 4, so both are dropped. A form from 2 to 4 with a span
  // of exactly 2 to 4 is kept, even with the span 1 to 3 also present.
  const Cas cas[] = {
      {"affix without flag 32 in a sentence", affixe(false), "rechat", true, false, {}, true},
      {"affix with flag 32", affixe(true), "rechat", true, false, {}, false},
      {"affix in the single-word mode", affixe(false), "rechat", false, false, {}, false},
      {"correction after the text start",
       [](auto& f) {
         // «chat» is found at 2 to 6 of «unchat», so the correction does not begin with the text.
         f.Debut = 2;
         f.Fin = 6;
       },
       "unchat",
       false,
       true,
       {},
       true},
      {"correction of a locution after the start",
       [](auto& f) {
         f.Debut = 2;
         f.Fin = 6;
         // Flag 0x1000 is the one difference from the row before, and it is enough to keep the
         // form.
         f.Info = 0x1000;
       },
       "unchat",
       false,
       true,
       {},
       false},
      {"seven corrections of a short form", [](auto& f) { f.Cout = 7; }, "chat", false, true, {}, true},
      {"seven corrections of a long form",
       [](auto& f) {
         // The cost is the same 7 as in the row before; the form of sixteen letters bears it where
         // the one of four does not.
         f.Cout = 7;
         f.Forme = kdt::ChaineN("anticonstitution");
       },
       "chat",
       false,
       true,
       {},
       false},
      {"set-aside form in a correction", [](auto& f) { f.Info = 0x400; }, "chat", false, true, {}, true},
      {"set-aside form outside a correction", [](auto& f) { f.Info = 0x400; }, "chat", false, false, {}, false},
      {"inflection 73 ending in é", flexion73("chanté"), "chanté", false, false, {}, true},
      {"inflection 73 ending otherwise", flexion73("chanter"), "chanter", false, false, {}, false},
      {"participle also before an inverted «je»", flexions("chanté", 65, 72), "chanté", false, false, {}, false},
      {"hyphen over another sign", texte("-", 1, 2), "a–b", false, false, {}, true},
      {"hyphen over a hyphen", texte("-", 1, 2), "a-b", false, false, {}, false},
      {"apostrophe over an apostrophe of another kind", texte("’", 1, 2), "l'a", false, false, {}, false},
      {"locution ending in «qu» before an elision", texte("lors qu", 0, 7), "lors qu'il", false, false, {}, true},
      {"locution ending in «l» before an elision", texte("de l", 0, 4), "de l'eau", false, false, {}, true},
      {"the same before a consonant", texte("de l", 0, 4), "de l'pas", false, false, {}, false},
      {"the same with attribute 1228",
       [&](auto& f) {
         // Same text and form as the elision row that is dropped; attribute 1228 alone reverses
         // the verdict.
         texte("de l", 0, 4)(f);
         f.Attributs.push_back({1228, 0, ValeurTrait::Entier(1)});
       },
       "de l'eau",
       false,
       false,
       {},
       false},
      {"start inside a special form", texte("ab", 2, 4), "x 12ab", true, false, {{1, 3}}, true},
      {"end inside a special form", texte("x 1", 0, 3), "x 12ab", true, false, {{2, 4}}, true},
      {"exactly a special form", texte("12", 2, 4), "x 12ab", true, false, {{2, 4}, {1, 3}}, false},
      {"abbreviation over a special form",
       [&](auto& f) {
         // The form covers 0 to 4 and the span 3 to 4 is its final full stop, so the special form
         // lies wholly within the abbreviation.
         texte("etc.", 0, 4)(f);
         f.Attributs.push_back({337, 0, ValeurTrait::Entier(1)});
       },
       "etc.",
       true,
       false,
       {{3, 4}},
       false},
  };
  for (const Cas& c : cas) {
    // A new analyser for each row, since the spans added below would otherwise add up from one row
    // to the next.
    essai::Phrase p({"x"});
    InfoFormeLexie f = Forme("chat", 45, 500);
    f->Fin = 4;
    // Applied after the defaults, so a row can replace the end set just above.
    c.prepare(*f);
    const kdt::ChaineN t(c.texte);
    // Reads the searched text by offset. It refers to `t` without copying it and so must not
    // outlive this turn of the loop.
    const std::function<char16_t(long)> car = [&](long k) { return t[static_cast<std::size_t>(k)]; };
    // State 6 stands for the sentence mode and state 1 for the single-word mode; the third
    // argument of the call below follows the same choice, 0 or -1.
    p.analex.MetsEtat(c.phrase ? 6 : 1);
    for (auto [debut, fin] : c.plages) p.analex.AjoutePlageFormeSpeciale(debut, fin);
    EXPECT_EQ(p.analex.EcarteFormeResultat(*f, car, c.phrase ? 0 : -1, c.correction), c.ecartee) << c.regle;
  }
}

// A nested analysis starts with no special-form span and leaves the caller's
// as they were: its own spans go with it (twice, so that the second level
// reuses the storage of the first).
TEST(CreeMotsPourResultats, PlagesFormesSpecialesApresUneAnalyseImbriquee) {
  essai::Phrase p({"x"});
  InfoFormeLexie f = Forme("12", 45, 500);
  f->Debut = 2;
  f->Fin = 4;
  const kdt::ChaineN t("x 12ab");
  const std::function<char16_t(long)> car = [&](long k) { return t[static_cast<std::size_t>(k)]; };
  p.analex.MetsEtat(6);
  // The form runs from 2 to 4, so its start falls inside this span and the caller's level should
  // drop it.
  p.analex.AjoutePlageFormeSpeciale(1, 3);
  for (int fois = 0; fois < 2; ++fois) {
    p.analex.EmpileEtat(9);
    p.analex.MetsEtat(6);
    // The caller's span does not reach the nested look-up; its own does.
    EXPECT_FALSE(p.analex.EcarteFormeResultat(*f, car, 0, false)) << fois;
    // The nested level's own span: the form's end, 4, lies between 3 and 5.
    p.analex.AjoutePlageFormeSpeciale(3, 5);
    EXPECT_TRUE(p.analex.EcarteFormeResultat(*f, car, 0, false)) << fois;
    p.analex.EmpileEtat(9);
    // This span matches the form exactly, and CriblageDesFormes shows that an exact span keeps a
    // form even beside 1 to 3. If it leaked out of its level, the last check of the loop would
    // turn false.
    p.analex.AjoutePlageFormeSpeciale(2, 4);
    p.analex.DepileEtat();
    // Two pops for the two pushes, which leads back to the caller's level. The state is then set
    // to 6 again because the check is about the sentence mode.
    p.analex.DepileEtat();
    p.analex.MetsEtat(6);
    // The form starts inside the caller's span («2» of «12ab» from 1 to 3).
    EXPECT_TRUE(p.analex.EcarteFormeResultat(*f, car, 0, false)) << fois;
  }
}

// The tests of a created reading: each rule with a reading it deletes and one it keeps.
TEST(CreeMotsPourResultats, SuppressionsDesLecturesCreees) {
  // Looked up by its constant because the rule under test concerns this very word; the other rows
  // use the plain number 700.
  const std::int32_t nouveauNe = DonneNoMotPourMotFixe(MotFixeNouveauNeN);
  // A row builds one reading: `forme` is the dictionary spelling, `tape` the typed text, `ecart`
  // the correction count. `etat` is 6 for a sentence and 1 for an isolated word.
  struct Cas {
    const char* regle;
    const char* forme;
    const char* tape;
    std::uint16_t categorie;
    std::vector<std::uint16_t> traits;
    std::uint8_t ecart;
    std::int32_t noMot;
    int etat;
    std::function<void(Mot&)> prepare;
    bool supprimee;
  };
  auto marque68 = [](Mot& m) { m.MetsTraitLexical68(); };
  // Sets trait 25 and gives the reading the case state of its lexeme, so that case cannot explain
  // the verdict of the 3531 rows.
  auto conforme = [](Mot& m) {
    m.MetsTraitLexical25(true);
    m.MetsEtatCasse(m.DonneEtatCasseLexie());
  };
  auto rien = [](Mot&) {};
  auto variante = [](Mot& m) { m.DonneInfoForme()->NoVariante = 1; };
  // Read neighbouring rows together, as they tend to differ in one respect. «ovnis» for «ovni» is
  // kept without a trait and deleted with 1292 or with 58; «zuts» is deleted in state 6 and kept
  // in state 1; «ONGs» is deleted unless the form has 4223; and «des facto» loses its reading
  // where «grossos modo» keeps it, the «s» being on a small word in the first and a long one in
  // the second.
  const Cas cas[] = {
      {"nouveau-né typed with a blank", "nouveau-né", "nouveau né", 45, {}, 0, nouveauNe, 1, marque68, false},
      {"nouveau-né typed longer", "nouveau-né", "nouveaux-né", 45, {}, 0, nouveauNe, 1, marque68, true},
      {"3531 without a second accent", "élève", "eleve", 45, {3531}, 0, 700, 1, conforme, true},
      {"3531 with two accents at one place", "élève", "èlève", 45, {3531}, 0, 700, 1, conforme, false},
      {"2014 typed as spelled", "chat", "CHAT", 45, {2014}, 0, 700, 1, rien, false},
      {"2014 typed otherwise", "chat", "chats", 45, {2014}, 1, 700, 1, rien, true},
      {"4307 outside Québec", "char", "chars", 45, {4307}, 1, 700, 1, rien, true},
      {"1380 typed with blanks", "pomme-de-terre", "pomme de terre", 45, {1380}, 1, 700, 1, rien, true},
      {"1380 typed with hyphens", "pomme-de-terre", "pomme-de-terre", 45, {1380}, 0, 700, 1, rien, false},
      {"noun plus «s» with 1292", "ovni", "ovnis", 45, {1292}, 1, 700, 1, rien, true},
      {"noun plus «s» with 58", "ovni", "ovnis", 45, {58}, 1, 700, 1, rien, true},
      {"noun plus «s»", "ovni", "ovnis", 45, {}, 1, 700, 1, rien, false},
      {"variant of one letter", "x", "x", 45, {}, 0, 700, 1, variante, true},
      {"acronym plus «s», not a sigle", "ONG", "ONGs", 45, {}, 1, 700, 1, rien, true},
      {"acronym plus «s», a sigle", "ONG", "ONGs", 45, {4223}, 1, 700, 1, rien, false},
      {"«s» on a small word of a locution", "de facto", "des facto", 35, {}, 1, 700, 1, rien, true},
      {"«s» on a long word of a locution", "grosso modo", "grossos modo", 35, {}, 1, 700, 1, rien, false},
      {"adverbial phrase plus «s» in a sentence", "zut", "zuts", 38, {}, 1, 700, 6, rien, true},
      {"the same in the single-word mode", "zut", "zuts", 38, {}, 1, 700, 1, rien, false},
      {"function word plus «s»", "dont", "donts", 35, {}, 1, 700, 6, rien, false},
      {"function word plus «s» with 1292", "dont", "donts", 35, {1292}, 1, 700, 6, rien, true},
  };
  for (const Cas& c : cas) {
    essai::Phrase p({"x"});
    p.analex.MetsEtat(c.etat);
    InfoFormeLexie f = essai::Forme(c.forme, c.categorie, c.noMot, {});
    for (std::uint16_t t : c.traits) essai::AjouteAttribut(f, t, ValeurTrait::Entier(1));
    Mot* m = new Mot_AvecMorpho;
    m->Initialise(0, 1, kdt::ChaineN(c.forme), kdt::ChaineN(c.tape), c.ecart,
                  essai::NouvelleLexie(&p.analex, f, c.categorie));
    m->MetsCategorie(c.categorie);
    // Runs last because it works on a finished reading: `conforme` needs the lexeme and `variante`
    // the form information, both supplied by Initialise.
    c.prepare(*m);
    // The call gives a verdict and leaves the reading alive, which is why it is deleted below in
    // either case.
    EXPECT_EQ(p.analex.RejetteLectureCreee(m, *f, f->Forme, kdt::ChaineN(c.tape), false), c.supprimee) << c.regle;
    delete m;
  }
}

TEST(CreeMotsPourResultats, PlurielSDUnSigle) {
  essai::Phrase p({"x"});
  // All three readings are made with a correction count of 1, so the typed text alone decides: the
  // mark is set for «ONGs», but not for the bare «ONG» nor for another added letter.
  for (auto [tape, marque] : {std::pair{"ONGs", true}, {"ONG", false}, {"ONGx", false}}) {
    InfoFormeLexie f = essai::Forme("ONG", 45, 700, {4223});
    Mot* m = new Mot_AvecMorpho;
    m->Initialise(0, 1, kdt::ChaineN("ONG"), kdt::ChaineN(tape), 1, essai::NouvelleLexie(&p.analex, f, 45));
    p.analex.MarquePlurielS(m, kdt::ChaineN("ONG"), false);
    EXPECT_EQ(m->EstDrapeauPlurielS(), marque) << tape;
    delete m;
  }
}

TEST(CreeMotsPourResultats, DoubleFormeDico) {
  // The spelling is «clé» throughout, so a double can be told by the word number, category,
  // variant and cost alone.
  auto forme = [](std::uint32_t noMot, std::uint16_t categorie, std::uint8_t variante, std::uint8_t cout) {
    InfoFormeLexie f = essai::Forme("clé", categorie, static_cast<std::int32_t>(noMot));
    f->NoVariante = variante;
    f->Cout = cout;
    return f;
  };
  // Variant 1 of word 1. It is a double when the walk through the group meets the plain spelling
  // of the same word, variant 0 at cost 0. Order matters: a corrected noun in front ends the walk
  // before the plain form is reached, while a corrected verb form in front is stepped over.
  const InfoFormeLexie nouvelle = forme(1, 45, 1, 0);
  const struct {
    std::vector<InfoFormeLexie> groupe;
    bool double_;
  } cas[] = {
      {{forme(1, 45, 0, 0)}, true},   // the plain spelling is there
      {{forme(1, 45, 2, 0)}, false},  // another variant only
      {{forme(1, 45, 0, 1)}, false},  // a corrected form ends the walk
      {{forme(1, 45, 0, 1), forme(1, 45, 0, 0)}, false},
      {{forme(2, 45, 0, 0), forme(1, 151, 0, 0)}, false},  // another word, a verb form
      {{forme(1, 151, 0, 1), forme(1, 45, 0, 0)}, true},   // the verb form is passed over
      {{}, false},
  };
  for (const auto& c : cas) EXPECT_EQ(Analex::DoubleFormeDico(c.groupe, *nouvelle), c.double_);
  EXPECT_FALSE(Analex::DoubleFormeDico({forme(1, 45, 0, 0)}, *forme(1, 45, 0, 0)));  // no variant byte
}

// A correcting search refuses the forms that cannot beat a reading in place.
TEST(CreeMotsPourResultats, RejetteFormeCorrection) {
  // `corrections` is the form's cost, and `lectureEnPlace` asks for an uncorrected «chou» of the
  // same category at the same position.
  struct Cas {
    const char* regle;
    const char* forme;
    std::uint16_t categorie;
    std::uint8_t corrections;
    std::vector<std::uint8_t> flexions;
    const char* tape;
    bool lectureEnPlace;
    bool rejetee;
  };
  // For «mangeassions» typed «mangeation», inflections 51 and 54 lead to refusal, but 26 in place
  // of 51 saves the form. With «chou» in place, «chat» at cost 3 is refused and at cost 1 is kept;
  // with nothing in place, cost 3 is accepted.
  const Cas cas[] = {
      {"verb in -et", "chantet", 151, 1, {26}, "chantez", false, true},
      {"subjunctive in -assions typed -ation", "mangeassions", 151, 1, {51, 54}, "mangeation", false, true},
      {"the same with another inflection", "mangeassions", 151, 1, {26, 54}, "mangeation", false, false},
      {"nothing in place", "chat", 45, 3, {17}, "chot", false, false},
      {"much worse than the reading in place", "chat", 45, 3, {17}, "chot", true, true},
      {"one correction beside it", "chat", 45, 1, {17}, "chot", true, false},
  };
  for (const Cas& c : cas) {
    essai::Phrase p({"chot", "x"});
    p.analex.MetsEtat(6);
    if (c.lectureEnPlace) p.Ajoute("chou", c.categorie, 0, 1);
    InfoFormeLexie f = essai::Forme(c.forme, c.categorie, 800);
    std::size_t i = 0;
    for (std::uint8_t n : c.flexions) f->NosFlexions[i++].NoFlexion = n;
    f->Cout = c.corrections;
    // The same form must pass while the correction mode is off, which proves that the refusal
    // below belongs to the correcting search and not to the form.
    EXPECT_FALSE(p.analex.RejetteFormeCorrection(*f, 0, kdt::ChaineN(c.tape))) << "exact search: " << c.regle;
    p.analex.MetsRechercheCorrections(true);
    EXPECT_EQ(p.analex.RejetteFormeCorrection(*f, 0, kdt::ChaineN(c.tape)), c.rejetee) << c.regle;
  }
  // The reading in place names the form's word as its other-gender form.
  essai::Phrase p({"chot", "x"});
  p.analex.MetsEtat(6);
  p.analex.MetsRechercheCorrections(true);
  // Attribute 4030 of «chou» lists word 800, which is the number of the candidate made below.
  ValeurTrait::Entree autreGenre;
  autreGenre.entier = 800;
  autreGenre.code1 = 2;
  InfoFormeLexie chou = essai::Forme("chou", 45, 1000);
  essai::AjouteAttribut(chou, 4030, ValeurTrait::Liste({autreGenre}));
  auto* enPlace = new Mot;
  enPlace->Initialise(0, 1, kdt::ChaineN("chou"), kdt::ChaineN("chot"), 0, essai::NouvelleLexie(&p.analex, chou, 45));
  p.analex.InsereLecture(enPlace);
  InfoFormeLexie f = essai::Forme("chat", 45, 800);
  // The same cost of 3 that loses to «chou» in the table, so it is the link through attribute 4030
  // that lets the form through.
  f->Cout = 3;
  EXPECT_FALSE(p.analex.RejetteFormeCorrection(*f, 0, kdt::ChaineN("chot")));
}

TEST(CreeMotsPourResultats, PredicatsDuPlurielS) {
  // A final «s» is not enough: «as» is refused, as are «bass» and «gazs», where another «s» or a
  // «z» comes before it. «prix» ends in no «s», and capitals make no difference.
  for (auto [texte, pluriel] : {std::pair{"chats", true},
                                {"as", false},
                                {"bass", false},
                                {"prix", false},
                                {"gazs", false},
                                {"CHATS", true},
                                {"chat", false}})
    EXPECT_EQ(TermineParSPluriel(kdt::ChaineN(texte)), pluriel) << texte;
  // Starts at -1, which no row expects, so a count that the function failed to write would show.
  int petits = -1;
  // `petits` counts the «s» added to small words. «les chats» for «le chat» gives 1, for «les» and
  // not for «chats», and «le chats» gives 0. The added letter must be an «s» at the end of a word:
  // «spomme» is refused, and «lles chat» fails through its extra «l».
  const struct {
    const char* tape;
    const char* forme;
    bool ajout;
    int petits;
  } cas[] = {
      {"pommes", "pomme", true, 0},  {"les chat", "le chat", true, 1},   {"les chats", "le chat", true, 1},
      {"pomme", "pomme", false, 0},  {"pommex", "pomme", false, 0},      {"le chats", "le chat", true, 0},
      {"spomme", "pomme", false, 0}, {"lles chat", "le chat", false, 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(chaineling::AUnAjoutsDeSSurPetitMots(kdt::ChaineN(c.tape), kdt::ChaineN(c.forme), petits), c.ajout)
        << c.tape;
    // The count is compared for accepted rows only; nothing is claimed about its value after a
    // refusal.
    if (c.ajout) {
      EXPECT_EQ(petits, c.petits) << c.tape;
    }
  }
  essai::Phrase p({"x"});
  // Builds a reading of a category 45 word with the given typed text, correction count and traits;
  // the caller owns it, and here it dies at the end of each check.
  auto lecture = [&](const char* forme, const char* tape, std::uint8_t ecart, std::initializer_list<std::uint16_t> t) {
    InfoFormeLexie f = essai::Forme(forme, 45, 900, t);
    auto* m = new Mot_AvecMorpho;
    m->Initialise(0, 1, kdt::ChaineN(forme), kdt::ChaineN(tape), ecart, essai::NouvelleLexie(&p.analex, f, 45));
    return std::unique_ptr<Mot>(m);
  };
  EXPECT_TRUE(lecture("ovni", "ovnis", 1, {})->EstFormePlusS());
  EXPECT_FALSE(lecture("ovni", "ovnis", 0, {})->EstFormePlusS());    // no correction
  EXPECT_FALSE(lecture("abris", "abriss", 1, {})->EstFormePlusS());  // the form ends like a plural
  EXPECT_FALSE(lecture("ovni", "ovnix", 1, {})->EstFormePlusS());
  // Sigles: trait 4223 required; the word then read in capitals with 1131.
  EXPECT_FALSE(lecture("ONG", "ONGs", 1, {})->EstSigleAvecS());
  // Differs from the check above by trait 4223 alone.
  EXPECT_TRUE(lecture("ONG", "ONGs", 1, {4223})->EstSigleAvecS());
  EXPECT_TRUE(lecture("ONG", "ongs", 1, {4223, 1131})->EstSigleAvecS());  // typed in lower case
  // With 1420 in place of 1131 the lower-case text is refused. «ONGs» and «ONGS» pass, but «OngS»
  // does not, its capitals being mixed with small letters.
  EXPECT_FALSE(lecture("ONG", "ongs", 1, {4223, 1420})->EstSigleAvecS());
  EXPECT_TRUE(lecture("ONG", "ONGs", 1, {4223, 1420})->EstSigleAvecS());
  EXPECT_TRUE(lecture("ONG", "ONGS", 1, {4223, 1420})->EstSigleAvecS());  // all in capitals
  EXPECT_FALSE(lecture("ONG", "OngS", 1, {4223, 1420})->EstSigleAvecS());
}

TEST(ValideNouveauMot, CaracteresSpeciaux) {
  // What counts as special is what lies outside ordinary French text: «€», «ñ» and «Ł» do, while
  // French accents, «œ», guillemets, the dash, the ellipsis and the signs «+» and «=» do not.
  for (auto [texte, special] : {std::pair{"maison", false},
                                {"Ça coûte 3 € !", true},
                                {"niño", true},
                                {"Łódź", true},
                                {"« l’été » — œuvre…", false},
                                {"a+b=c", false},
                                {"", false}})
    EXPECT_EQ(chaineling::ContientCaractereSpecial(kdt::ChaineN(texte)), special) << texte;
  // The apostrophe, blank, digits, hyphen and exclamation mark all go, and the accented letters
  // stay.
  EXPECT_EQ(kdt::ChaineN("l’été 2-3!").EnleveCarNonAlpha(), kdt::ChaineN("lété"));
}

// Screening of a fresh reading in the single-word mode: a correction of a
// text in foreign letters, words of no usage list, coarse words.
TEST(ValideNouveauMot, FiltresDuMotIsole) {
  // `drapeauxMot` replaces the 0x4 that Forme sets, and `typeAnalyse` matters because kind 3 is
  // stricter than kind 9 about words of no usage list.
  struct Cas {
    const char* regle;
    const char* forme;
    const char* tape;
    std::uint8_t corrections;
    std::uint32_t drapeauxMot;
    bool censure;
    int typeAnalyse;
    bool garde;
  };
  // An acute typed for a grave is forgiven letter by letter: «oú» is accepted for «où» but not for
  // «ou», where no grave is expected. In «piñá» the last letter would be forgiven, yet «ñ» remains
  // foreign and the form is dropped. For the coarse word the flags 0x44 are the same in both rows
  // and the preference decides.
  const Cas cas[] = {
      {"correction of foreign letters", "nino", "niño", 1, 0x4, false, 9, false},
      {"correction of French letters", "nino", "ninô", 1, 0x4, false, 9, true},
      {"acute typed for the grave", "où", "oú", 1, 0x4, false, 9, true},
      {"acute typed for the grave, capital", "à", "Á", 1, 0x4, false, 9, true},
      {"acute over another letter", "ou", "oú", 1, 0x4, false, 9, false},
      {"acute for the grave beside a foreign letter", "pinà", "piñá", 2, 0x4, false, 9, false},
      {"no usage list, kind 3", "chat", "chat", 0, 0, false, 3, false},
      {"no usage list, kind 9", "chat", "chat", 0, 0, false, 9, true},
      {"usage list 0x2000000, kind 3", "chat", "chat", 0, 0x2000000, false, 3, true},
      {"coarse word hidden", "zut", "zut", 0, 0x44, true, 3, false},
      {"coarse word shown", "zut", "zut", 0, 0x44, false, 3, true},
  };
  for (const Cas& c : cas) {
    InfoFormeLexie f = Forme(c.forme, 45, 950);
    f->InfoMot->Info = c.drapeauxMot;
    f->Cout = c.corrections;
    Isole i({f});
    // Written before the look-up, with the value 1 that EstCensureDemandee requires.
    if (c.censure) i.contexte.DonneSourcePrefs().EcrisEntier(kPrefMotsGrossiers, 1);
    // The look-up is a correcting one just for the rows whose form has a cost.
    i.Cherche(c.tape, c.corrections != 0, c.typeAnalyse);
    EXPECT_EQ(i.A(950), c.garde) << c.regle;
  }
}

// Per-form tests on an isolated text: a set-aside form, two records of one
// verb form, a locution's spelling, the lemma of an elided spelling.
TEST(CreeMotsPourResultats, TestsParFormeDuMotIsole) {
  {
    InfoFormeLexie f = Forme("Chat", 45, 501);
    // CriblageDesFormes keeps a form with flag 0x400 outside a correction, so the refusal of
    // «chat» below comes from a later test, one that compares the typed text with the spelling.
    f->Info |= 0x400;
    Isole i({f});
    i.Cherche("Chat");
    EXPECT_TRUE(i.A(501));
    i.Cherche("chat");  // not typed as spelled
    EXPECT_FALSE(i.A(501));
  }
  {
    // Two records of one word and spelling, told apart by inflections 26 and 50, as a dictionary
    // may list one verb form twice.
    InfoFormeLexie a = Forme("mangent", 151, 502), b = Forme("mangent", 151, 502);
    a->FormeCanonique = b->FormeCanonique = kdt::ChaineN("manger");
    a->NosFlexions[0].NoFlexion = 26;
    b->NosFlexions[0].NoFlexion = 50;
    Isole i({a, b});
    int n = 0;
    std::uint8_t modes = 0;
    for (Mot* m : i.Cherche("mangent"))
      if (m->DonneNoMot() == 502) ++n, modes = m->DonneModes();
    EXPECT_EQ(n, 1);  // one reading with the inflections of both records
    // Two bits set means that the single reading took the mode of both records, not just that the
    // second record was dropped.
    EXPECT_EQ(std::popcount(modes), 2);
  }
  {
    InfoFormeLexie f = Forme("pomme de terre", 45, 503);
    // Flag 0x1000 marks a locution. The fake search returns the form whatever is typed, so it is
    // the analyser that accepts hyphens for blanks and refuses «tare» for «terre».
    f->Info |= 0x1000;
    Isole i({f});
    i.Cherche("pomme-de-terre");
    EXPECT_TRUE(i.A(503));
    i.Cherche("pomme de tare");
    EXPECT_FALSE(i.A(503));
  }
  {
    InfoFormeLexie f = Forme("l’", 53, 504);
    // The word's own string differs from the elided form, which shows that the lemma is taken from
    // the word.
    f->InfoMot->ChaineMot = kdt::ChaineN("le");
    Isole i({f});
    ASSERT_FALSE(i.Cherche("l’").empty());
    EXPECT_EQ(i.liste.front()->DonneFormeCanonique(), kdt::ChaineN("le"));
  }
}

// A position that a locution covers (token bit 5): forms ending before the
// end of a reading of a joined word there go, and a symbol ending with it.
TEST(CreeMotsPourResultats, PositionCouverteParUneLocution) {
  // Offsets count characters of «pomme de terre»: «pomme» 0 to 5, «de» 6 to 8, «terre» 9 to 14.
  auto forme = [](const char* t, std::uint16_t categorie, std::int32_t noMot, int debut, int fin) {
    InfoFormeLexie f = Forme(t, categorie, noMot);
    f->Debut = static_cast<std::uint16_t>(debut);
    f->Fin = static_cast<std::uint16_t>(fin);
    return f;
  };
  // Kept in a local as well as in the context, so the forms can be replaced after the first
  // analysis without installing another search.
  auto recherche = std::make_shared<RechercheFormes>();
  for (bool joint : {true, false}) {
    recherche->formes = {forme("pomme", 45, 602, 0, 5), forme("pomme de terre", 45, 601, 0, 14),
                         forme("de", 6, 603, 6, 8), forme("terre", 45, 604, 9, 14)};
    ContextePerso contexte;
    contexte.InstalleRechercheDico(1, recherche);
    AnalyseTest a(contexte, "pomme de terre");
    a.ctrl.arret = true;
    ASSERT_EQ(a.Analyse(), 2);
    // The locution has to be the first reading at position 0; its end at 3, after three tokens,
    // confirms it before it is changed.
    Mot* premiere = a.analex.LecturesParDebut(0).front();
    ASSERT_EQ(premiere->DonneFin(), 3);
    // The flag that makes it a reading of a joined word, and the one thing that differs between
    // the two rounds.
    premiere->MetsDrapeauEtat1(joint);
    // 0x21 sets bit 5, the covered position, and bit 0, whose fate is checked at the end.
    a.analex.MetsDrapeauxJeton(0, a.analex.DonneDrapeauxJeton(0) | 0x21);
    // New numbers tell these forms from the readings already laid: 611 stops at 5, before the
    // locution's end, 612 is a symbol that ends with it, and 613 is a noun of the same extent,
    // expected to survive in both rounds.
    recherche->formes = {forme("pomme", 45, 611, 0, 5), forme("pomme de terre", 191, 612, 0, 14),
                         forme("pomme de terre", 45, 613, 0, 14)};
    a.analex.MetsEtat(6);
    a.analex.ChercheDansDicos(kdt::ChaineN("pomme de terre"), false, true, false, false, false);
    auto lue = [&](std::int32_t n) {
      for (Mot* m : a.analex.LecturesParDebut(0))
        if (m->DonneNoMot() == n) return true;
      return false;
    };
    EXPECT_EQ(lue(611), !joint) << joint;
    EXPECT_EQ(lue(612), !joint) << joint;
    EXPECT_TRUE(lue(613)) << joint;
    // Bit 0 stays when the joined reading holds the position and is cleared when it does not.
    EXPECT_EQ(a.analex.DonneDrapeauxJeton(0) & 1u, joint ? 1u : 0u);
  }
}

namespace {

// The spellings of word 50 for inflection 17, by form number.
class SourceOignon : public rdico::SourceGraphiesFlexion {
 public:
  // The list is filled in whatever the word, so a caller must go by the returned value; only word
  // 50 with inflection 17 is answered true.
  bool DonneFlexionsPourNoMot(std::uint32_t mot, std::uint16_t flexion,
                              rdico::ListePairesGraphies& sortie) const override {
    sortie = paires;
    return mot == 50 && flexion == 17;
  }
  // The variant number plays no part, so both questions get the same answer.
  bool DonneFlexionsPourNoMotNoVar(std::uint32_t mot, std::uint8_t, std::uint16_t flexion,
                                   rdico::ListePairesGraphies& sortie) const override {
    return DonneFlexionsPourNoMot(mot, flexion, sortie);
  }
  rdico::ListePairesGraphies paires;
};

}  // namespace

// A correction whose typed text is another spelling of the same word for
// the form's inflection is left to the exact reading.
TEST(ValideNouveauMot, TapeCommeUneAutreGraphieDeLaFlexion) {
  // Both spellings belong to word 50 and have inflection 17, which is what makes «ognon» another
  // spelling and not another word.
  DicoAnalexTest dico({{"oignon", 50, "", 45, {17}}, {"ognon", 50, "oignon", 45, {17}}});
  // The concrete class is needed to reach the dictionary structure, which turns a spelling into
  // its form number.
  auto* recherche = dynamic_cast<rdico::RechercheDicoGrimoireFrancais*>(dico.recherche->Base().get());
  ASSERT_NE(recherche, nullptr);
  dico.contexte.InstalleRechercheDico(1, dico.recherche->Base());
  SourceOignon source;
  for (const char* g : {"oignon", "ognon"})
    source.paires.push_back(
        {static_cast<std::uint32_t>(recherche->Prive()->DonneStructure().NoFormePourForme(kdt::ChaineN(g))), 3});
  rdico::ListeFormesDico formes;
  recherche->DonneMots(kdt::ChaineN("oignon"), rdico::OptionsRechercheDico(), formes);
  ASSERT_FALSE(formes.empty());
  auto forme = std::dynamic_pointer_cast<rdico::InfoFormeDicoFrancais>(formes.front());
  ASSERT_TRUE(forme);
  Analex analex(&dico.contexte);
  auto lecture = [&](std::uint8_t ecart) {
    auto* m = new Mot_AvecMorpho;
    // The typed «Ognon» has a capital that the listed «ognon» lacks, and it must still be
    // recognised.
    m->Initialise(0, 1, kdt::ChaineN("oignon"), kdt::ChaineN("Ognon"), ecart, essai::NouvelleLexie(&analex, forme, 45));
    return std::unique_ptr<Mot>(m);
  };
  // Asked before a source is installed, so the true answer below can come only from the source.
  EXPECT_FALSE(analex.EstFlexionTapee(lecture(1).get()));  // no spellings known
  rdico::InstalleSourceGraphiesFlexion(&source);
  EXPECT_TRUE(analex.EstFlexionTapee(lecture(1).get()));
  EXPECT_FALSE(analex.EstFlexionTapee(lecture(0).get()));  // no correction
  auto casse = lecture(1);
  // Trait 20 alone makes the same corrected reading fail the test.
  casse->MetsTraitLexical20(true);
  EXPECT_FALSE(analex.EstFlexionTapee(casse.get()));
  // The installed source is a pointer to a local of this test, so it is withdrawn before that
  // local is destroyed and before another test runs.
  rdico::InstalleSourceGraphiesFlexion(nullptr);
}

// The analyser's kept spellings are those the source lists, by word and
// inflection, and a source installed since is asked again.
TEST(ReponsesDicoEnCache, GraphiesParMotEtFlexion) {
  DicoAnalexTest dico({{"oignon", 50, "", 45, {17}}, {"ognon", 50, "oignon", 45, {17}}});
  auto* recherche = dynamic_cast<rdico::RechercheDicoGrimoireFrancais*>(dico.recherche->Base().get());
  ASSERT_NE(recherche, nullptr);
  dico.contexte.InstalleRechercheDico(1, dico.recherche->Base());
  const auto no = [&](const char* g) {
    return static_cast<std::uint32_t>(recherche->Prive()->DonneStructure().NoFormePourForme(kdt::ChaineN(g)));
  };
  // The two sources answer differently for the same question, so a kept answer that outlived its
  // source would show.
  SourceOignon deux, une;
  deux.paires = {{no("oignon"), 3}, {no("ognon"), 3}};
  une.paires = {{no("ognon"), 3}};
  // Identifies word 50 of the French dictionary with no representative; the second identity
  // differs in its word number alone.
  rdico::IdentiteFlexion oignon{&rdico::kIdentDicoPlumeralFR, 50, 0, 0, false, false};
  rdico::IdentiteFlexion autreMot = oignon;
  autreMot.NoMot = 51;
  const auto textes = [](const std::vector<kdt::ChaineN>& l) {
    std::vector<std::string> t;
    for (const kdt::ChaineN& g : l) t.push_back(g.PreteUTF8());
    return t;
  };
  using Liste = std::vector<std::string>;
  ReponsesDicoEnCache cache;
  rdico::InstalleSourceGraphiesFlexion(&deux);
  // Asked before the first validation, then kept.
  EXPECT_EQ(textes(cache.GraphiesFlexion(oignon, &dico.contexte, 17)), (Liste{"oignon", "ognon"}));
  cache.Valide(&dico.contexte);
  // The second round repeats the questions and must give the same answers without adding entries.
  for (int fois = 0; fois < 2; ++fois) {
    EXPECT_EQ(textes(cache.GraphiesFlexion(oignon, &dico.contexte, 17)), (Liste{"oignon", "ognon"})) << fois;
    EXPECT_TRUE(cache.GraphiesFlexion(oignon, &dico.contexte, 18).empty()) << fois;
    EXPECT_TRUE(cache.GraphiesFlexion(autreMot, &dico.contexte, 17).empty()) << fois;
  }
  // One entry for each distinct question: word 50 with 17, word 50 with 18, and word 51 with 17.
  // The two empty answers are kept too, and the repeated round adds nothing.
  EXPECT_EQ(cache.TailleGraphies(), 3u);
  // The representative is the word read.
  rdico::IdentiteFlexion represente = autreMot;
  // The word number is still 51, which by itself gave an empty list; representative 50 is enough
  // to obtain the spellings of word 50.
  represente.NoMotRepresentant = 50;
  EXPECT_EQ(textes(cache.GraphiesFlexion(represente, &dico.contexte, 17)), (Liste{"oignon", "ognon"}));
  // No new call to Valide: the change of source must be noticed by the question itself.
  rdico::InstalleSourceGraphiesFlexion(&une);
  EXPECT_EQ(textes(cache.GraphiesFlexion(oignon, &dico.contexte, 17)), (Liste{"ognon"}));
  // Another dictionary than the validated one is asked, not kept.
  ContextePerso autre;
  // A context without an installed dictionary gives an empty list, and the next check makes sure
  // that this answer did not replace the one for the first context.
  EXPECT_TRUE(cache.GraphiesFlexion(oignon, &autre, 17).empty());
  EXPECT_EQ(textes(cache.GraphiesFlexion(oignon, &dico.contexte, 17)), (Liste{"ognon"}));
  rdico::InstalleSourceGraphiesFlexion(nullptr);
}
