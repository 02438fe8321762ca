// The shared library as the framework loads it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include "commun/chemins_test.h"
#include "verbule/verbule_abs.h"

namespace {

TEST(Exports, SingletonEtVersionParDlopen) {
  // RTLD_NOW resolves the undefined symbols at once, so a missing one fails here with a message
  // from dlerror and not in a later call. RTLD_LOCAL keeps the library's symbols out of the global
  // scope.
  void* p = dlopen(kModulePartage, RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(p, nullptr) << dlerror();
  auto prete = reinterpret_cast<FonctionPreteVerbule>(dlsym(p, "PreteVerbule"));
  auto version = reinterpret_cast<FonctionVersionVerbule>(dlsym(p, "VersionVerbule"));
  ASSERT_NE(prete, nullptr);
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version(), 201394359u);
  VerbuleAbs* a = prete();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(prete(), a);
  EXPECT_EQ(dlsym(p, "_ZN9VerbuleFR6CommunEv"), nullptr) << "internal symbols stay hidden";
  a->Termine();
  // Not compared with the first pointer: a new object may well be given the same address.
  VerbuleAbs* b = prete();
  EXPECT_NE(b, nullptr);
  b->Termine();
  EXPECT_EQ(version(), 201394359u);
  dlclose(p);
}

TEST(Exports, AucunAutreSymboleExporte) {
  std::string commande = std::string("nm -D --defined-only ") + kModulePartage;
  FILE* f = popen(commande.c_str(), "r");
  ASSERT_NE(f, nullptr);
  std::set<std::string> symboles;
  char ligne[1024];
  while (fgets(ligne, sizeof ligne, f)) {
    std::string l(ligne);
    // nm ends each line with a type letter, a space and the name, so the last space locates both.
    auto p = l.find_last_of(' ');
    std::string nom = l.substr(p + 1);
    while (!nom.empty() && (nom.back() == '\n' || nom.back() == '\r')) nom.pop_back();
    char type = p >= 1 ? l[p - 1] : '?';
    // Capital letters mark global definitions, and 'u' unique global ones; other types are left
    // out of the set.
    if (type == 'T' || type == 'D' || type == 'B' || type == 'R' || type == 'W' || type == 'V' || type == 'u')
      symboles.insert(nom);
  }
  ASSERT_EQ(pclose(f), 0);
  EXPECT_EQ(symboles, (std::set<std::string>{"PreteVerbule", "VersionVerbule"}));
}

}  // namespace
