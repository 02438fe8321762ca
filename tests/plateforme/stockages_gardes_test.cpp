// Kept storage: a container given back comes out again empty on its storage
// (for a request by size, one of the smallest size class that holds it), the
// reserves are bounded, kept texts are written in place, blocks of the allocator and of a class family are
// reused (by size, on the thread that gave them back, not by objects made outside
// the reserve), and what is given back
// once the thread's reserve is gone is freed, not kept.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "kdt/stockages_gardes.h"
#include "kdt/textes_gardes.h"

namespace {

using Gardes = kdt::StockagesGardes<std::vector<std::shared_ptr<int>>>;

TEST(StockagesGardes, UnConteneurRenduRevientVideSurSonStockage) {
  auto valeur = std::make_shared<int>(7);
  std::vector<std::shared_ptr<int>> rendu(40, valeur);
  const auto* stockage = rendu.data();
  Gardes::Garde(rendu);
  EXPECT_EQ(valeur.use_count(), 1) << "the elements are released when given back";
  std::vector<std::shared_ptr<int>> repris;
  Gardes::Reprends(repris);
  EXPECT_TRUE(repris.empty());
  EXPECT_EQ(repris.data(), stockage);
  // A container with storage of its own keeps it.
  std::vector<std::shared_ptr<int>> autre(3);
  const auto* sien = autre.data();
  Gardes::Reprends(autre);
  EXPECT_EQ(autre.data(), sien);
  EXPECT_EQ(autre.size(), 3u);
}

// While a HorsReserve lives, neither request takes a kept container.
TEST(StockagesGardes, HorsReserveNeReprendRien) {
  std::thread fil([] {  // a thread of its own: its reserve starts empty
    std::vector<std::shared_ptr<int>> rendu(40);
    const auto* stockage = rendu.data();
    Gardes::Garde(rendu);
    std::vector<std::shared_ptr<int>> repris;
    {
      const Gardes::HorsReserve horsReserve;
      Gardes::Reprends(repris);
      Gardes::Reprends(repris, 10);
      EXPECT_EQ(repris.capacity(), 0u);
    }
    Gardes::Reprends(repris, 10);
    EXPECT_EQ(repris.data(), stockage);
  });
  fil.join();
}

TEST(StockagesGardes, LaReserveEstBornee) {
  using Textes = kdt::StockagesGardes<std::u16string>;
  // The thread's reserve emptied first (the readings of other tests keep texts there).
  for (;;) {
    std::u16string t;
    Textes::Reprends(t);
    if (t.capacity() <= std::u16string().capacity()) break;
  }
  // A text within the string's own buffer has nothing to keep.
  std::u16string court = u"abc";
  Textes::Garde(court);
  EXPECT_EQ(court, u"abc");
  std::vector<std::u16string> rendus(kdt::kMaxStockagesGardes + 5, std::u16string(40, u'x'));
  for (auto& t : rendus) Textes::Garde(t);
  std::size_t repris = 0;
  for (std::size_t i = 0; i < kdt::kMaxStockagesGardes + 5; ++i) {
    std::u16string t;
    Textes::Reprends(t);
    repris += t.capacity() >= 40;
  }
  EXPECT_EQ(repris, kdt::kMaxStockagesGardes);
}

// A request by size takes a kept container of the smallest size class that
// holds it, whenever it was kept; when none does, the container grows to the
// top of the request's class, so that kept in turn it serves any request of
// that class. The storage traded away is kept. On a thread of its own: an
// empty reserve.
TEST(StockagesGardes, UneDemandeParTailleTrouveUnStockageQuiSuffit) {
  using Entiers = kdt::StockagesGardes<std::vector<int>>;
  std::thread([] {
    const auto garde = [](std::size_t capacite) {
      std::vector<int> v;
      v.reserve(capacite);
      Entiers::Garde(v);
    };
    for (std::size_t c : {20, 100, 40, 10}) garde(c);
    const auto demande = [](std::size_t minimum, std::size_t propre = 0) {
      std::vector<int> v;
      v.reserve(propre);
      if (propre) v.push_back(1);
      Entiers::Reprends(v, minimum);
      // Contents stay only on the container's own storage.
      EXPECT_EQ(v.size(), propre && v.capacity() == propre ? 1u : 0u) << minimum;
      return v.capacity();
    };
    const struct {
      std::size_t minimum, propre, capacite;
    } cas[] = {
        {15, 0, 20},   // not the last kept (10, too small), not a larger one
        {200, 0, 255},  // none holds it: the top of its class (128 to 255)
        {50, 0, 100},  // the one left that holds it
        {5, 3, 10},    // own storage too small: traded, and kept
        {3, 0, 3},     // the storage traded away serves again
        {1, 8, 8},     // own storage large enough: kept
    };
    for (const auto& k : cas) EXPECT_EQ(demande(k.minimum, k.propre), k.capacite) << k.minimum;
    // In its own class, the last kept serves when it is large enough, else
    // the next class up does; a long one kept under many short ones is found.
    garde(1000);
    for (int i = 0; i < 300; ++i) garde(8);
    garde(40);
    garde(60);
    EXPECT_EQ(demande(50), 60u);
    garde(60);
    garde(40);
    EXPECT_EQ(demande(50), 1000u) << "40 on top of its class: the class above serves";
    EXPECT_EQ(demande(30), 40u);
  }).join();
}

// Copies into a text take a kept buffer that holds them when theirs is too
// small, and write in the buffer they have otherwise; a kept text that goes
// back leaves its holder null.
TEST(TextesGardes, LesCopiesPrennentUnTamponQuiSuffitEtEcriventEnPlace) {
  std::thread([] {
    std::u16string long_(300, u'a');
    const char16_t* tamponLong = long_.data();
    kdt::StockagesGardes<std::u16string>::Garde(long_);
    const std::u16string source(200, u'b');
    kdt::ChaineN cible(u"court");
    kdt::CopieTexte(cible, kdt::ChaineN(source));
    EXPECT_EQ(cible.U16(), source);
    EXPECT_EQ(cible.Donnees(), tamponLong) << "the kept buffer that holds the copy";
    {
      kdt::TexteEmprunte t;
      const std::u16string_view a = u"sous-", b = u"marin";
      EXPECT_EQ(t.Joins(a, b, u"s").U16(), u"sous-marins");
      *t = kdt::ChaineN();
      EXPECT_EQ(t.Joins(source, u"").U16(), source) << "a null text joined is written";
      EXPECT_FALSE(t->EstNulle());
    }
    kdt::GardeTexte(cible);
    EXPECT_TRUE(cible.EstNulle());
    EXPECT_TRUE(cible.EstVide());
    kdt::ChaineN petit(u"abc");
    kdt::GardeTexte(petit);
    EXPECT_TRUE(petit.EstNulle()) << "a text held in place is nulled too";
  }).join();
}

// A borrowed text takes a kept buffer only for a text too long to be held in
// place, and gives it back at its end.
TEST(TextesGardes, UnTexteEmprunteNePrendUnTamponQuePourUnTexteLong) {
  std::thread([] {
    std::u16string long_(300, u'a');
    const char16_t* tamponLong = long_.data();
    kdt::StockagesGardes<std::u16string>::Garde(long_);
    {
      kdt::TexteEmprunte t;
      EXPECT_FALSE(t->EstNulle());
      EXPECT_EQ(t.Joins(u"de", u"s").U16(), u"des");
      EXPECT_LT(t->U16().capacity(), 300u) << "a short text stays in place";
    }
    {
      kdt::TexteEmprunte t;
      const std::u16string texte(100, u'c');
      EXPECT_EQ(t.Joins(texte, u"").U16(), texte);
      EXPECT_EQ(t->Donnees(), tamponLong) << "the kept buffer serves the long text";
    }
    std::u16string repris;
    kdt::StockagesGardes<std::u16string>::Reprends(repris, 200);
    EXPECT_EQ(repris.data(), tamponLong) << "given back at its end";
  }).join();
}

struct Compte {
  explicit Compte(int* vivants) : vivants_(vivants) { ++*vivants_; }
  ~Compte() { --*vivants_; }
  int* vivants_;
};

TEST(AllocateurGarde, UnBlocLibereSertLObjetSuivant) {
  int vivants = 0;
  auto premier = std::allocate_shared<Compte>(kdt::AllocateurGarde<Compte>(), &vivants);
  const void* bloc = premier.get();
  premier.reset();
  EXPECT_EQ(vivants, 0);
  auto second = std::allocate_shared<Compte>(kdt::AllocateurGarde<Compte>(), &vivants);
  EXPECT_EQ(second.get(), bloc);
  EXPECT_EQ(vivants, 1);
}

// While a HorsReserve lives, a new object takes a block from the heap and
// leaves the kept one to the next object made without it; freed, its block
// joins the reserve as any other.
TEST(AllocateurGarde, HorsReserveLaisseLesBlocsGardesAuxAutresObjets) {
  std::thread fil([] {  // a thread of its own: its reserve starts empty
    int vivants = 0;
    const kdt::AllocateurGarde<Compte> allocateur;
    auto premier = std::allocate_shared<Compte>(allocateur, &vivants);
    const void* garde = premier.get();
    premier.reset();
    std::shared_ptr<Compte> durable;
    {
      const kdt::AllocateurGarde<Compte>::HorsReserve horsReserve;
      durable = std::allocate_shared<Compte>(allocateur, &vivants);
    }
    EXPECT_NE(static_cast<const void*>(durable.get()), garde);
    auto suivant = std::allocate_shared<Compte>(allocateur, &vivants);
    EXPECT_EQ(static_cast<const void*>(suivant.get()), garde) << "the kept block waited for an object made without it";
    const void* blocDurable = durable.get();
    durable.reset();
    auto apres = std::allocate_shared<Compte>(allocateur, &vivants);
    EXPECT_EQ(static_cast<const void*>(apres.get()), blocDurable);
  });
  fil.join();
}

// A family of classes of two sizes whose base takes its blocks from the reserve.
struct Base {
  virtual ~Base() = default;
  static void* operator new(std::size_t taille) { return kdt::BlocsGardes<Base>::Donne(taille); }
  static void operator delete(void* p, std::size_t taille) noexcept { kdt::BlocsGardes<Base>::Rends(p, taille); }
  int valeur = 1;
};
struct Derivee : Base {
  char donnees[200] = {};
};

TEST(BlocsGardes, UnBlocRenduSertLObjetSuivantDeMemeTaille) {
  Base* derivee = new Derivee;
  const void* blocDerivee = derivee;
  delete derivee;  // through the base: the derived class's size comes back
  Base* base = new Base;
  EXPECT_NE(static_cast<const void*>(base), blocDerivee) << "a block serves only its own size";
  Base* autre = new Derivee;
  EXPECT_EQ(static_cast<const void*>(autre), blocDerivee);
  EXPECT_EQ(autre->valeur, 1);
  delete autre;
  delete base;
  // Past the sizes kept, blocks are freed, and the kept sizes still serve.
  for (std::size_t t = 1; t <= kdt::BlocsGardes<Base>::kTaillesGardees + 2; ++t)
    kdt::BlocsGardes<Base>::Rends(kdt::BlocsGardes<Base>::Donne(t * 1000), t * 1000);
  Base* encore = new Derivee;
  EXPECT_EQ(static_cast<const void*>(encore), blocDerivee);
  delete encore;
}

// The bound is on the bytes of a family's blocks, all sizes together; a block
// taken out makes room again.
TEST(BlocsGardes, LaReserveEstBorneeEnOctets) {
  std::thread fil([] {  // a thread of its own: its reserve starts empty
    using Blocs = kdt::BlocsGardes<Base>;
    const std::size_t grand = kdt::kOctetsBlocsGardes / 4, moyen = kdt::kOctetsBlocsGardes / 6;
    void* grands[3];
    void* moyens[2];
    for (void*& b : grands) b = Blocs::Donne(grand);
    for (void*& b : moyens) b = Blocs::Donne(moyen);
    for (void* b : grands) Blocs::Rends(b, grand);
    // Three quarters and a sixth are kept; the second sixth would pass the bound.
    for (void* b : moyens) Blocs::Rends(b, moyen);
    EXPECT_EQ(Blocs::Donne(moyen), moyens[0]) << "the block past the bound is freed, not kept";
    void* nouveau = ::operator new(moyen);
    Blocs::Rends(nouveau, moyen);
    EXPECT_EQ(Blocs::Donne(moyen), nouveau) << "the room a block taken out leaves serves again";
    Blocs::Rends(nouveau, moyen);
    Blocs::Rends(moyens[0], moyen);  // freed: the reserve is full again
  });
  fil.join();
}

// While a HorsReserve lives, a new object takes a block from the heap and
// leaves the kept one to the next object made without it; freed, its block
// joins the reserve as any other.
TEST(BlocsGardes, HorsReserveLaisseLesBlocsGardesAuxAutresObjets) {
  std::thread fil([] {  // a thread of its own: its reserve starts empty
    Base* premier = new Derivee;
    const void* garde = premier;
    delete premier;
    Base* durable = nullptr;
    {
      const kdt::BlocsGardes<Base>::HorsReserve horsReserve;
      {
        const kdt::BlocsGardes<Base>::HorsReserve imbrique;
      }
      durable = new Derivee;  // still outside: the inner one is gone, not the outer
    }
    EXPECT_NE(static_cast<const void*>(durable), garde);
    Base* suivant = new Derivee;
    EXPECT_EQ(static_cast<const void*>(suivant), garde) << "the kept block waited for an object made without it";
    const void* blocDurable = durable;
    delete durable;
    Base* apres = new Derivee;
    EXPECT_EQ(static_cast<const void*>(apres), blocDurable);
    delete apres;
    delete suivant;
  });
  fil.join();
}

TEST(BlocsGardes, UnBlocRenduParUnAutreFilRejointSaReserve) {
  Base* faite = new Derivee;
  const void* bloc = faite;
  const void* repris = nullptr;
  std::thread fil([&] {
    delete faite;
    Base* b = new Derivee;
    repris = b;
    delete b;
  });
  fil.join();
  EXPECT_EQ(repris, bloc);
}

// Given back by an object of the thread destroyed after the thread's reserve:
// freed with its owner (under AddressSanitizer, a write into the destroyed
// reserve shows here).
TEST(StockagesGardes, RenduApresLaFinDeLaReserveDuFil) {
  struct Detenteur {
    std::vector<std::shared_ptr<int>> liste;
    ~Detenteur() { Gardes::Garde(liste); }
  };
  std::thread fil([] {
    thread_local Detenteur detenteur;  // made before the reserve: destroyed after it
    detenteur.liste.assign(10, std::make_shared<int>(1));
    std::vector<std::shared_ptr<int>> autre(10);
    Gardes::Garde(autre);  // makes the thread's reserve
  });
  fil.join();
  SUCCEED();
}

}  // namespace
