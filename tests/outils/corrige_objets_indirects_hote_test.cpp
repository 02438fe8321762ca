// verbule corrige on the built dictionary: a verb takes its «à» object and its
// «de» object together, so the participle typed as an infinitive beside both
// is found, and a nominalised infinitive («le parler», «le manger») is no bare
// object of «avoir».
#include <gtest/gtest.h>

#include "lance_hote.h"

namespace {

TEST(CorrigeObjetsIndirects, ParticipeEntreDeuxObjetsIndirects) {
  VerifieTrouvees({
      {"Je lui ai parler de ce livre.", {"10-16 parler Conjug_PP_PasInfEr → parlé"}},
      {"Le livre dont je t’ai parler est là.", {"22-28 parler Conjug_PP_PasInfEr → parlé"}},
      {"J’ai parler de lui.", {"5-11 parler Conjug_PP_PasInfEr → parlé"}},
      {"J’ai manger une pomme.", {"5-11 manger Conjug_PP_PasInfEr → mangé"}},
      {"Je lui ai parlé de ce livre.", {}},
      {"Il m’a dit de venir.", {}},
      {"Il parle à la sœur de Paul.", {}},
  });
}

}  // namespace
