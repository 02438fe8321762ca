// The thread's reserve of whole readings: a reading handed back serves as the
// next copy of a reading of its class, and that copy is as a new one.
#include "mots/reserve_lectures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <thread>
#include <type_traits>

#include "detections/correction_candidate_fr.h"
#include "fabrique_mots_test.h"
#include "kdt/stockages_gardes.h"
#include "mots/cooc_mot.h"

namespace {

struct CoocEssai : CoocDico {
  CoocDico* Copie() const override { return new CoocEssai; }
};

// A reading of class M whose lexeme is of class L, on the form `texte`.
template <typename M, typename L>
M* LectureDeClasses(RelaisAnalex* a, const char* texte, std::uint16_t categorie) {
  InfoFormeLexie f = essai::Forme(texte, categorie, 1000);
  auto* l = new L;
  l->InitialiseDepuisForme(a, f->Forme, categorie, f);
  auto* m = new M;
  m->Initialise(0, 1, kdt::ChaineN(texte), kdt::ChaineN(texte), 0, l);
  return m;
}

// What a copy shows of the state a reused object could carry over.
struct Etat {
  bool formeNulle, prefixesNuls, remplacementNul;
  std::u16string forme, texte, prefixes, remplacement, complement, formeCanonique, texteLexie;
  std::size_t detections0, detections1, conditions;
  bool drapeau20, memo, lexieVerbe;
  std::int32_t noMot;
  std::uint64_t numerosVerbe;
  bool operator==(const Etat&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Etat& e) {
  const auto u = [](const std::u16string& t) { return kdt::ChaineN(t).PreteUTF8(); };
  return o << "{nulles " << e.formeNulle << e.prefixesNuls << e.remplacementNul << " «" << u(e.forme) << "» «"
           << u(e.texte) << "» «" << u(e.prefixes) << "» «" << u(e.remplacement) << "» «" << u(e.complement)
           << "» lexie «" << u(e.formeCanonique) << "» «" << u(e.texteLexie) << "» détections " << e.detections0
           << "/" << e.detections1 << " conditions " << e.conditions << " drapeau 20 " << e.drapeau20 << " memo "
           << e.memo << " verbe " << e.lexieVerbe << " mot " << e.noMot << " numéros " << e.numerosVerbe << "}";
}

Etat EtatDe(Mot& m) {
  Lexie* l = m.DonneLexie();
  auto* v = dynamic_cast<Mot_Verbe*>(&m);
  return {m.DonneChaine().EstNulle(),
          m.DonnePrefixes().EstNulle(),
          m.DonneRemplacement().EstNulle(),
          m.DonneChaine().U16(),
          m.DonneChaineTexte().U16(),
          m.DonnePrefixes().U16(),
          m.DonneRemplacement().U16(),
          m.DonneTexteComplementaire().U16(),
          l->DonneFormeCanonique().U16(),
          l->DonneTexte().U16(),
          m.Detections(0).size(),
          m.Detections(1).size(),
          v ? v->NbConditionsCooc() : 0,
          l->ADrapeau(20),
          m.EstMemoConnu(1),
          l->EstVerbeLexie(),
          l->DonneNoMot(),
          l->DonneNumerosVerbe()};
}

// The reserve's maker of each class.
template <typename T>
T* DeLaReserve();
template <>
Mot* DeLaReserve<Mot>() { return ReserveLectures::NouveauMot(); }
template <>
Mot_AvecMorpho* DeLaReserve<Mot_AvecMorpho>() { return ReserveLectures::NouveauMotAvecMorpho(); }
template <>
Mot_Verbe* DeLaReserve<Mot_Verbe>() { return ReserveLectures::NouveauMotVerbe(); }
template <>
Lexie* DeLaReserve<Lexie>() { return ReserveLectures::NouvelleLexie(); }
template <>
LexieMorpho* DeLaReserve<LexieMorpho>() { return ReserveLectures::NouvelleLexieMorpho(); }
template <>
LexieVerbe* DeLaReserve<LexieVerbe>() { return ReserveLectures::NouvelleLexieVerbe(); }

// Hands back a reading filled with what its destructor frees and what a new
// one lacks, then copies a clean source of its class twice, before and after:
// the second copy is the reading handed back, and shows what the first does.
template <typename M, typename L>
void VerifieReutilisation(std::uint16_t categorie, std::uint32_t options) {
  essai::Phrase p({"mange"});
  std::unique_ptr<M> source(LectureDeClasses<M, L>(&p.analex, "mange", categorie));
  std::unique_ptr<Mot> neuve(source->Clone(&p.analex, options));

  M* sale = LectureDeClasses<M, L>(&p.analex, "salement", categorie);
  sale->MetsPrefixes(kdt::ChaineN("anti"));
  sale->MetsRemplacement(kdt::ChaineN("remplacement long"));
  sale->MetsMemoConnu(1, true);
  sale->EnregistreDetectionLexicale(std::make_unique<CorrectionCandidateFR>(sale, sale, nullptr));
  sale->EnregistreDetectionArbre(std::make_unique<CorrectionCandidateFR>(sale, sale, nullptr));
  if constexpr (std::is_same_v<M, Mot_Verbe>) sale->AjouteConditionCooc(new CoocEssai);
  Lexie* lexieSale = sale->DonneLexie();
  lexieSale->MetsDrapeau(20, true);
  lexieSale->MetsFormeCanonique(kdt::ChaineN("forme canonique sale"));
  lexieSale->MetsTexte(kdt::ChaineN("texte de lexeme sale"));
  if constexpr (std::is_same_v<L, LexieVerbe>) lexieSale->ConstruitCoocDico();
  const Mot* adresse = sale;
  ReserveLectures::Rends(sale);

  std::unique_ptr<Mot> reprise(source->Clone(&p.analex, options));
  ASSERT_EQ(reprise.get(), adresse);
  ASSERT_EQ(reprise->DonneLexie(), lexieSale);
  EXPECT_EQ(EtatDe(*reprise), EtatDe(*neuve)) << options;
  // Its lexeme has no co-occurrence set of its own left.
  EXPECT_EQ(reprise->DonneLexie()->DonneConditionsCooc(), nullptr);

  // Handed back again, the reading and its lexeme are made as new ones are
  // (not while a HorsReserve lives), and read a form as new ones do.
  reprise->MetsPrefixes(kdt::ChaineN("anti"));
  reprise->DonneLexie()->MetsDrapeau(20, true);
  ReserveLectures::Rends(reprise.release());
  {
    const ReserveLectures::HorsReserve horsReserve;
    std::unique_ptr<M> autre(DeLaReserve<M>());
    EXPECT_NE(static_cast<Mot*>(autre.get()), adresse);
  }
  std::unique_ptr<M> refaite(DeLaReserve<M>());
  ASSERT_EQ(static_cast<Mot*>(refaite.get()), adresse);
  L* lexie = DeLaReserve<L>();
  ASSERT_EQ(static_cast<Lexie*>(lexie), lexieSale);
  InfoFormeLexie f = essai::Forme("mange", categorie, 1000);
  lexie->InitialiseDepuisForme(&p.analex, f->Forme, categorie, f);
  refaite->Initialise(0, 1, kdt::ChaineN("mange"), kdt::ChaineN("mange"), 0, lexie);
  EXPECT_EQ(EtatDe(*refaite), EtatDe(*source)) << options;
}

}  // namespace

// Each kept class pair, copied with its texts and with them left to the
// caller (option 16); each run on a thread of its own, whose reserve starts
// empty.
TEST(ReserveLectures, UneLectureRenduePrendLaPlaceDUneNeuve) {
#ifdef KDT_BLOCS_POISONNES
  GTEST_SKIP() << "under AddressSanitizer the reserve keeps nothing: readings handed back are freed";
#endif
  for (std::uint32_t options : {0u, 16u}) {
    std::thread([options] {
      VerifieReutilisation<Mot, Lexie>(45, options);
      VerifieReutilisation<Mot_AvecMorpho, LexieMorpho>(45, options);
      VerifieReutilisation<Mot_Verbe, LexieVerbe>(151, options);
    }).join();
  }
}

// Readings and lexemes are kept by their own exact class: a plain lexeme of a
// noun reading serves a plain lexeme's copy, neither a noun lexeme's nor a
// verb reading's. A null reading is taken as delete takes it.
TEST(ReserveLectures, ChaqueClasseASaReserve) {
#ifdef KDT_BLOCS_POISONNES
  GTEST_SKIP() << "under AddressSanitizer the reserve keeps nothing: readings handed back are freed";
#endif
  std::thread([] {
    essai::Phrase p({"mange"});
    ReserveLectures::Rends(nullptr);
    Mot_AvecMorpho* avecLexie = LectureDeClasses<Mot_AvecMorpho, Lexie>(&p.analex, "chat", 45);
    const Lexie* lexie = avecLexie->DonneLexie();
    ReserveLectures::Rends(avecLexie);
    std::unique_ptr<LexieMorpho> morpho(ReserveLectures::NouvelleLexieMorpho());
    EXPECT_NE(static_cast<Lexie*>(morpho.get()), lexie);
    std::unique_ptr<Lexie> reprise(ReserveLectures::NouvelleLexie());
    EXPECT_EQ(reprise.get(), lexie);
    std::unique_ptr<Lexie> neuve(ReserveLectures::NouvelleLexie());
    EXPECT_NE(neuve.get(), lexie);
    std::unique_ptr<Mot> source(LectureDeClasses<Mot_Verbe, LexieVerbe>(&p.analex, "mange", 151));
    EXPECT_EQ(ReserveLectures::PrendsPourCopie(*source), nullptr);
    std::unique_ptr<Mot_AvecMorpho> nom(ReserveLectures::NouveauMotAvecMorpho());
    EXPECT_EQ(static_cast<Mot*>(nom.get()), static_cast<Mot*>(avecLexie));
    EXPECT_EQ(nom->DonneLexie(), nullptr);
  }).join();
}
