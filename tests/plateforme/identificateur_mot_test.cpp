// The universal word identifier and its encoded fragment.
#include <gtest/gtest.h>

#include "verbule/identificateur_mot.h"

namespace {

TEST(IdentificateurMot, FragmentAllerRetour) {
  const IdentificateurMotUniversel id(1, kdt::ChaineN("dico;perso%"), 24348, 45, kdt::ChaineN("Nom"),
                                      kdt::ChaineN("pomme de terre"), kdt::ChaineN("La "), kdt::ChaineN(" à"),
                                      kdt::ChaineN("a,b"), 3, 17, {17, 18});
  const kdt::ChaineN fragment = id.FragmentEncoday();
  EXPECT_TRUE(fragment.CommencePar(kdt::ChaineN("idmot:")));
  // Blanks and the separators are escaped, so the fragment is one token.
  EXPECT_FALSE(fragment.Contient(kdt::ChaineN(" ")));
  const auto decode = IdentificateurMotUniversel::DecodeFragment(fragment);
  ASSERT_TRUE(decode.has_value());
  EXPECT_EQ(*decode, id);
  // The same fragment percent-encoded once more, as a link carries it.
  kdt::ChaineN lien = fragment;
  lien.Remplace(kdt::ChaineN("%"), kdt::ChaineN("%25"));
  EXPECT_EQ(*IdentificateurMotUniversel::DecodeFragment(DonneChaineDesechappeePourcent(lien)), id);
  const IdentificateurMotUniversel sansFlexion(1, kdt::ChaineN(), 0, 0, {}, {}, {}, {}, {}, 0, 0, {});
  EXPECT_EQ(*IdentificateurMotUniversel::DecodeFragment(sansFlexion.FragmentEncoday()), sansFlexion);
}

TEST(IdentificateurMot, TextesQuiNeSontPasDesFragments) {
  for (const char* t : {"", "idmot:", "cheval", "idmot:1;d;x;45;Nom;g;;;;0;0;", "idmot:1;d;2;45;Nom;g;;;;0;0;17,,18",
                        "idmot:1;d;2;45;Nom;g;;;;0;0;300", "idmot:1;d;2;45;Nom;g;;;;0;0;;en trop"}) {
    EXPECT_FALSE(IdentificateurMotUniversel::EstFragmentUniversel(kdt::ChaineN(t))) << t;
  }
  // A malformed escape is kept as written.
  EXPECT_EQ(DonneChaineDesechappeePourcent(kdt::ChaineN("a%zzb%4")).PreteUTF8(), "a%zzb%4");
  EXPECT_EQ(DonneChaineDesechappeePourcent(kdt::ChaineN("%C3%A9t%C3%A9")).PreteUTF8(), "été");
}

}  // namespace
