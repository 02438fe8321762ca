// The dictionary structure over the seven files, entries by number and the
// form and word records, on small dictionaries written by the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "dico/formes/format_dico.h"
#include "dico/formes/forme_francaise_de.h"
#include "dico/formes/info_mot_modifiable.h"
#include "dico/recherche/recuperation_forme_fr.h"
#include "dico_test.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "verbule/noms_fichiers.h"

namespace {

using rdico::InfoFormeFR;
using Structure = rdico::RechercheDicoGrimoireFrancaisPrive::Structure;

// Several lines are chosen for later tests: "niche" and "été" each belong to two words, "art",
// "rat" and "tar" are anagrams, and "tar" carries the highest word number.
const std::vector<LigneDico> kLignes = {
    {"chat", 10, "chat", 45, {17}},     {"chats", 10, "chat", 45, {18}},  {"chatte", 10, "chat", 45, {19}},
    {"chattes", 10, "chat", 45, {20}},  {"niche", 11, "niche", 45, {19}}, {"niche", 12, "nicher", 151, {21}},
    {"nicher", 12, "nicher", 151, {0}}, {"pomme", 13, "pomme", 45, {19}}, {"pomme de terre", 14, "", 45, {19}},
    {"été", 15, "été", 45, {17}},       {"été", 16, "être", 151, {65}},   {"être", 16, "être", 151, {0}},
    {"rat", 17, "rat", 45, {17}},       {"art", 18, "art", 45, {17}},     {"tar", 197919, "tar", 45, {17}},
};

kdt::ChaineN C(const char* s) { return kdt::ChaineN(s); }

// A spelling that is not in the dictionary gives an empty list, because -1 must not be cast to a
// form number. Callers that index the result directly therefore need a spelling from the
// dictionary.
std::vector<InfoFormeFR> Entrees(const Structure& s, const char* forme) {
  std::vector<InfoFormeFR> r;
  std::int64_t no = s.NoFormePourForme(C(forme));
  if (no >= 0) s.DonneInfosFormeCompletes(static_cast<std::uint32_t>(no), r, C(forme));
  return r;
}

TEST(DicoStructure, FormesEtNumerosDansLesDeuxSens) {
  // The same checks run with and without the form index: a number must lead back to its spelling
  // in both cases, and AIndexFormes must tell which case it is.
  for (bool sansIndex : {false, true}) {
    DicoTest::Reglages reglages;
    reglages.sansIndexFormes = sansIndex;
    DicoTest dico(kLignes, reglages);
    auto r = dico.Ouvre();
    const Structure& s = StructureDe(*r);
    EXPECT_EQ(s.AIndexFormes(), !sansIndex);
    for (const char* f : {"art", "chat", "pomme de terre", "tar", "été", "être"}) {
      std::int64_t no = s.NoFormePourForme(C(f));
      ASSERT_GE(no, 0) << f;
      EXPECT_EQ(s.DonneFormePourNo(static_cast<std::uint32_t>(no)), C(f));
      EXPECT_EQ(r->DonneFormePourNo(static_cast<std::uint32_t>(no)), C(f));
    }
    // Neither miss raises: a number out of range gives a null string and an unknown spelling gives
    // -1.
    EXPECT_TRUE(s.DonneFormePourNo(1000).EstNulle());
    EXPECT_EQ(s.NoFormePourForme(C("chien")), -1);
  }
}

// Records met again come from the thread's cache: as copies of their own,
// and never those of another dictionary with the same numbers.
TEST(DicoStructure, FichesRelues) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  const Structure& s = StructureDe(*r);
  std::vector<InfoFormeFR> premieres = Entrees(s, "niche");
  ASSERT_EQ(premieres.size(), 2u);
  // The values are saved before the record is altered; the second reading must return these and
  // not the changes below.
  const std::uint32_t mot = premieres[1]->NoMot;
  const kdt::ChaineN lemme = premieres[1]->FormeCanonique;
  premieres[1]->Cout = 9;
  premieres[1]->NoMot = 99;
  // The word record is changed as well as the form record, since a cache could copy one and still
  // share the other.
  rdico::InfoMotModifiable(*premieres[1]).ChaineMot = C("changé");
  const std::vector<InfoFormeFR> relues = Entrees(s, "niche");
  ASSERT_EQ(relues.size(), 2u);
  EXPECT_NE(relues[1].get(), premieres[1].get());
  EXPECT_NE(relues[1]->InfoMot.get(), premieres[1]->InfoMot.get());
  EXPECT_EQ(relues[1]->NoMot, mot);
  EXPECT_EQ(relues[1]->Cout, 0);
  EXPECT_EQ(relues[1]->FormeCanonique, lemme);
  EXPECT_EQ(relues[1]->InfoMot->ChaineMot, lemme);

  // Another dictionary where the same spelling has the same number.
  std::vector<LigneDico> autres = kLignes;
  autres[5] = {"niche", 12, "nicher", 45, {19}};
  DicoTest autre(autres);
  auto r2 = autre.Ouvre();
  const Structure& s2 = StructureDe(*r2);
  // If the numbers differed, the two dictionaries could not be confused and the rest would prove
  // nothing.
  ASSERT_EQ(s2.NoFormePourForme(C("niche")), s.NoFormePourForme(C("niche")));
  const std::vector<InfoFormeFR> ailleurs = Entrees(s2, "niche");
  ASSERT_EQ(ailleurs.size(), 2u);
  EXPECT_EQ(ailleurs[1]->InfoMot->NoCateg, 45);
  // The first dictionary is read again after the second: records kept under the form number alone
  // would now give 45 instead of 151.
  EXPECT_EQ(Entrees(s, "niche")[1]->InfoMot->NoCateg, 151);
}

// The sentence walk is handed the kept records themselves while no one else
// holds them, copies otherwise; the occurrence it sets on a kept record never
// reaches the copies of other callers.
TEST(DicoStructure, FichesPreteesAuParcours) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  const Structure& s = StructureDe(*r);
  const kdt::ChaineN niche = C("niche");
  const auto no = static_cast<std::uint32_t>(s.NoFormePourForme(niche));
  auto parcours = [&] {
    rdico::ListeFormesDico l;
    s.DonneFormesPourNo(no, niche, l);
    return l;
  };
  // Raw pointers serve only to compare addresses. Keeping shared pointers here would hold the
  // records, and the last walk would then get copies.
  std::vector<const rdico::InfoFormeDico*> gardees;
  {
    // This list holds the kept records until the end of the block; after that nobody else does,
    // and they can be lent again.
    const rdico::ListeFormesDico premieres = parcours();
    ASSERT_EQ(premieres.size(), 2u);
    for (const auto& f : premieres) {
      f->MetsOccurrence(3, 8, 1);
      gardees.push_back(f.get());
    }
    // Met again while the first are held: copies, naming the same entries
    // (the two homographs apart).
    const rdico::ListeFormesDico encore = parcours();
    ASSERT_EQ(encore.size(), 2u);
    const auto identite = [](const std::shared_ptr<rdico::InfoFormeDico>& f) {
      return static_cast<const rdico::InfoFormeDicoFrancais&>(*f).IdentiteEntree;
    };
    for (std::size_t i = 0; i < 2; ++i) {
      // A different address with the same non-zero identity means a copy of the same entry.
      EXPECT_NE(encore[i].get(), gardees[i]);
      EXPECT_NE(identite(encore[i]), 0u);
      EXPECT_EQ(identite(encore[i]), identite(premieres[i]));
    }
    EXPECT_NE(identite(premieres[0]), identite(premieres[1]));
  }
  // The first holders are gone, so this walk must receive the very records it was given at the
  // start.
  const rdico::ListeFormesDico pretees = parcours();
  ASSERT_EQ(pretees.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) EXPECT_EQ(pretees[i].get(), gardees[i]);
  const std::vector<InfoFormeFR> copies = Entrees(s, "niche");
  ASSERT_EQ(copies.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_NE(copies[i].get(), gardees[i]);
    // MetsOccurrence(3, 8, 1) was called on the kept records, yet these copies show zeros.
    EXPECT_EQ(copies[i]->Debut, 0);
    EXPECT_EQ(copies[i]->Fin, 0);
    EXPECT_EQ(copies[i]->Cout, 0);
    // Their holders change them: they name no entry.
    EXPECT_EQ(copies[i]->IdentiteEntree, 0u);
    EXPECT_EQ(copies[i]->NoMot, static_cast<const rdico::InfoFormeDicoFrancais&>(*pretees[i]).NoMot);
  }
}

TEST(DicoStructure, FormeDUnNumeroDeMotEtSesBornes) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  const Structure& s = StructureDe(*r);
  std::uint32_t v = 0;
  // Word numbers run from 1 to kNoMotMax; the values on either side are refused. Number 9 is
  // within the range but no line uses it, and it is refused in the same way.
  EXPECT_FALSE(s.NoFormeAvecIndicePourNoMot(0, false, v));
  EXPECT_FALSE(s.NoFormeAvecIndicePourNoMot(rdico::kNoMotMax + 1, false, v));
  EXPECT_FALSE(s.NoFormeAvecIndicePourNoMot(9, false, v));  // no form
  // The upper bound is included: "tar" is written with that very number.
  EXPECT_TRUE(s.NoFormeAvecIndicePourNoMot(rdico::kNoMotMax, false, v));
  EXPECT_EQ(s.DonneFormePourNo(v), C("tar"));
  // "nicher" (word 12) is homograph 1 of "niche" but its canonical entry is "nicher".
  EXPECT_EQ(s.FormeCanoniquePourNoMot(12), C("nicher"));
  EXPECT_EQ(s.FormeCanoniquePourNoMot(16), C("être"));
  EXPECT_TRUE(s.FormeCanoniquePourNoMot(9).EstNulle());
  // A word whose only form is a homograph of index 1 keeps the index with the raw flag.
  std::uint32_t brut = 0, masque = 0;
  DicoTest::Reglages reglages;
  reglages.entree = [](const std::string& f, std::size_t, rdico::EntreeFormeEcrite& e) {
    if (f == "niche" && e.NoMot == 12) e.Info |= 0x4;  // canonical entry now "niche", homograph 1
  };
  DicoTest dico2(kLignes, reglages);
  auto r2 = dico2.Ouvre();
  const Structure& s2 = StructureDe(*r2);
  ASSERT_TRUE(s2.NoFormeAvecIndicePourNoMot(12, true, brut));
  ASSERT_TRUE(s2.NoFormeAvecIndicePourNoMot(12, false, masque));
  // The raw call keeps the homograph index inside the number and the other call removes it, so
  // stripping `brut` must give `masque`.
  EXPECT_EQ(s2.IndicePourNoFormeAvecIndice(brut), 1u);
  EXPECT_EQ(s2.NoFormeSansIndice(brut), masque);
  EXPECT_EQ(s2.DonneFormePourNo(masque), C("niche"));
  InfoFormeFR f;
  ASSERT_TRUE(r2->DonneInfoFormePourNoMot(12, f));
  EXPECT_EQ(f->NoMot, 12u);
  EXPECT_EQ(f->InfoMot->NoCateg, 151u);
  // Both parts are tried at their smallest and largest values. The form and the index share a
  // 24-bit number, so an overflow of one into the other would show at these extremes.
  for (std::uint32_t forme : {0u, 5u, s2.NoFormeSansIndice(0xFFFFFFu)})
    for (std::uint32_t h : {0u, 1u, (1u << s2.NbBitsIndice()) - 1}) {
      std::uint32_t c = s2.ComposeNoFormeAvecIndice(forme, h);
      EXPECT_EQ(s2.NoFormeSansIndice(c), forme);
      EXPECT_EQ(s2.IndicePourNoFormeAvecIndice(c), h);
    }
}

TEST(DicoStructure, HomographesEtPaires) {
  DicoTest dico(kLignes);
  auto r = dico.Ouvre();
  const Structure& s = StructureDe(*r);
  auto no = static_cast<std::uint32_t>(s.NoFormePourForme(C("été")));
  std::vector<std::uint32_t> mots;
  s.DonneNosMotsPourNoForme(no, mots);
  // The words come in homograph order, and the index in the pairs below follows it: word 16 is
  // second and has index 1.
  EXPECT_EQ(mots, (std::vector<std::uint32_t>{15, 16}));
  std::vector<rdico::PaireNoFormeNoMot> paires;
  s.AjoutePairesPourNoForme(no, paires);
  ASSERT_EQ(paires.size(), 2u);
  EXPECT_EQ(paires[1].NoMot, 16u);
  EXPECT_EQ(s.IndicePourNoFormeAvecIndice(static_cast<std::uint32_t>(paires[1].NoFormeAvecPertinence)), 1u);
  // A pair made from a form number alone names no particular sense, and its sense field holds the
  // maximum.
  EXPECT_EQ(paires[1].NoSensAvecInfos, rdico::kMaxNoSensRA);

  auto e = Entrees(s, "été");
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0]->Forme, C("été"));
  EXPECT_EQ(e[0]->FormeCanonique, C("été"));
  // The second entry is spelled "été" but belongs to the verb, so its canonical form differs from
  // the form that was looked up.
  EXPECT_EQ(e[1]->FormeCanonique, C("être"));
  EXPECT_EQ(e[1]->InfoMot->ChaineMot, C("être"));
  EXPECT_EQ(e[1]->NosFlexions[0].NoFlexion, 65u);
  EXPECT_EQ(e[1]->InfoMot->IdentDico, rdico::kIdentDicoPlumeralFR);
}

TEST(DicoStructure, AnagrammesComposesLocutionsEncyclopedie) {
  DicoTest::Reglages reglages;
  reglages.avant = [](rdico::EcrivainDicoGrimoire& e) {
    e.AjouteMotCompose(13);
    e.AjouteLocutionsPourMot(13, {197920, 197925});
    e.AjouteInfoEncyclopedique(C("Europe"));
  };
  DicoTest dico(kLignes, reglages);
  auto r = dico.Ouvre();
  const Structure& s = StructureDe(*r);
  // "tra" is not a word, but its sorted letters give the key "art", which all three anagrams
  // share. The key has a number in its own automaton, distinct from the form numbers it leads to.
  std::int64_t cle = s.AutomateAnagrammes().NoPourForme(rdico::CleAnagramme(u"tra"));
  ASSERT_GE(cle, 0);
  std::vector<std::uint32_t> nos;
  s.LisEntreesAnagrammes(static_cast<std::uint32_t>(cle), nos);
  std::vector<kdt::ChaineN> formes;
  for (auto n : nos) formes.push_back(s.DonneFormePourNo(n));
  EXPECT_EQ(formes, (std::vector<kdt::ChaineN>{C("art"), C("rat"), C("tar")}));
  EXPECT_TRUE(r->AMotsComposes(13));
  EXPECT_FALSE(r->AMotsComposes(10));
  // The list starts with one element to show that locutions are added after what is there. Word 10
  // has none, so the second call leaves the size at 3.
  std::vector<std::uint32_t> locutions = {1};
  s.NoMotsLocutionPourNoMot(13, locutions);
  EXPECT_EQ(locutions, (std::vector<std::uint32_t>{1, 197920, 197925}));
  s.NoMotsLocutionPourNoMot(10, locutions);
  EXPECT_EQ(locutions.size(), 3u);
  EXPECT_EQ(s.ChainePourNoInfoEncyclopedique(0), C("Europe"));
  EXPECT_TRUE(s.ChainePourNoInfoEncyclopedique(1).EstNulle());
  // The test lines give no pronunciation, and asking for one returns a null string instead of
  // raising.
  EXPECT_TRUE(s.FormePhonetiquePourNoForme(0).EstNulle());
}

TEST(DicoEntrees, MotifAffixeMotSansPartieEtFlexions) {
  DicoTest::Reglages reglages;
  reglages.entree = [](const std::string& f, std::size_t, rdico::EntreeFormeEcrite& e) {
    if (f == "rat") {
      e.Info |= 0x20;
      e.Motif = C("xy");
    }
    // The third inflection gives only its number, so that the defaults of the other fields are
    // written and read back.
    if (f == "art") e.Flexions = {{0, 7, 0}, {17, 3, 2}, {79}};
    if (f == "tar") e.Flexions.clear();
  };
  reglages.mot = [](std::uint32_t no, rdico::MotEcrit& m) {
    // Word 17 is "rat". A prefix length of 1 cuts the pattern "xy" after its first letter, and the
    // form goes in between: "x" + "rat" + "y" gives "xraty".
    if (no == 17) m.LongueurPrefixe = 1;
  };
  reglages.motsSansPartie = {13};
  DicoTest dico(kLignes, reglages);
  auto r = dico.Ouvre();
  const Structure& s = StructureDe(*r);
  EXPECT_EQ(Entrees(s, "rat")[0]->Forme, C("xraty"));
  auto pomme = Entrees(s, "pomme");
  ASSERT_EQ(pomme.size(), 1u);
  // A word whose part is left out still yields its entry, with category 0.
  EXPECT_EQ(pomme[0]->InfoMot->NoCateg, 0u);
  auto art = Entrees(s, "art")[0]->NosFlexions;
  auto flexion = [](const rdico::typFlexionRegion& f) {
    return std::vector<int>{f.NoFlexion, f.Regions, f.Zero, f.Groupe};
  };
  EXPECT_EQ(flexion(art[0]), (std::vector<int>{0, 7, 0, 0}));
  EXPECT_EQ(flexion(art[1]), (std::vector<int>{17, 3, 0, 2}));
  EXPECT_EQ(flexion(art[2]), (std::vector<int>{79, 3, 0, 0}));
  // Number 255 closes the list, so a reader must stop there and not count on a full array.
  EXPECT_EQ(art[3].NoFlexion, 255u);
  auto tar = Entrees(s, "tar")[0];
  // With no inflection at all, the closing mark sits in the first slot and the count is 0.
  EXPECT_EQ(flexion(tar->NosFlexions[0]), (std::vector<int>{255, 0, 0, 0}));
  EXPECT_EQ(tar->NbFlexions(), 0u);
  // When no representative is given, the word stands for itself.
  EXPECT_EQ(tar->NoMotRepresentant, tar->NoMot);
}

TEST(DicoEntrees, HomographeAuDelaDesEntrees) {
  DicoTest dico(kLignes);
  // Point word 11's table entry at homograph 2 of "niche", which has two entries.
  auto r = dico.Ouvre();
  const Structure& s = StructureDe(*r);
  std::uint32_t v = 0;
  ASSERT_TRUE(s.NoFormeAvecIndicePourNoMot(11, true, v));
  // "niche" has homographs 0 and 1, so index 2 is the first one past its entries while the form
  // number stays valid.
  std::uint32_t faux = s.ComposeNoFormeAvecIndice(s.NoFormeSansIndice(v), 2);
  // The dictionary is released before its file is rewritten.
  r.reset();
  auto octets = kdt::Fichier::LisToutAvecSomme(kdt::UniChemin(dico.Fichier(kNomDicoIndexRechercheAvancee)));
  std::size_t trouve = 0, position = 0;
  // The table entry is found by its value, stored in three bytes with the lowest first. A match
  // preceded by the same three bytes is not counted, and `position` keeps the last match.
  for (std::size_t i = 0; i + 3 <= octets.size(); ++i)
    if ((octets[i] | octets[i + 1] << 8 | octets[i + 2] << 16) == static_cast<int>(v) && i >= 3 &&
        (octets[i - 3] | octets[i - 2] << 8 | octets[i - 1] << 16) != static_cast<int>(v))
      ++trouve, position = i;
  ASSERT_GE(trouve, 1u);
  octets[position] = faux & 0xFF, octets[position + 1] = (faux >> 8) & 0xFF, octets[position + 2] = faux >> 16;
  // A matching checksum is written, so the altered number passes the opening and reaches the
  // look-up.
  kdt::Fichier::EcrisToutAvecSomme(kdt::UniChemin(dico.Fichier(kNomDicoIndexRechercheAvancee)), octets.data(),
                                   octets.size());
  auto r2 = dico.Ouvre();
  InfoFormeFR f;
  bool ok = r2->DonneInfoFormePourNoMot(11, f);
  // The strict check applies only when the value was found once; with several matches, the altered
  // bytes might not be the entry of word 11.
  if (trouve == 1) {
    EXPECT_FALSE(ok);
  }
  EXPECT_FALSE(r2->DonneInfoFormePourNoMot(9, f));
  // A failed look-up leaves the caller's pointer null, even if an earlier call had set it.
  EXPECT_EQ(f, nullptr);
}

TEST(DicoEnregistrements, AttributsDifferesEtVariantes) {
  // Builds a list value from pairs: each code becomes a key and each number its integer value.
  auto liste = [](std::initializer_list<std::pair<int, int>> e) {
    std::vector<ValeurTrait::Entree> entrees;
    for (auto [code, n] : e) {
      ValeurTrait::Entree x;
      x.typeCle = ValeurTrait::Entree::kCode;
      x.code1 = static_cast<std::uint16_t>(code);
      x.valeur = ValeurTrait::Entier(n);
      entrees.push_back(x);
    }
    return ValeurTrait::Liste(entrees);
  };
  DicoTest::Reglages reglages;
  reglages.entree = [&](const std::string& f, std::size_t, rdico::EntreeFormeEcrite& e) {
    if (f == "chat") {
      e.Attributs = {{100, false, ValeurTrait::Texte(C("forme"))}, {101, true, {}}};
      e.Descripteurs = {{0, 77, 1, 64, true, {}, {}}, {5, 78, 2, 128, false, liste({{1, 2}}), ValeurTrait::Entier(9)}};
    }
    // The variant number selects one list of AttributsParVariante. "chat" keeps variant 0, whose
    // list is empty, "chatte" takes variant 1, which holds 103, and 255 selects none.
    if (f == "chats") e.NoVariante = 255;
    if (f == "chatte") e.NoVariante = 1;
  };
  reglages.mot = [&](std::uint32_t no, rdico::MotEcrit& m) {
    if (no != 10) return;
    m.Attributs = {{100, false, ValeurTrait::Texte(C("mot"))}, {102, false, liste({{3195, 4}})}};
    m.AttributsParVariante = {{}, {{103, false, ValeurTrait::Entier(-1)}}};
  };
  DicoTest dico(kLignes, reglages);
  auto r = dico.Ouvre();
  const Structure& s = StructureDe(*r);
  auto chat = Entrees(s, "chat")[0];
  // The value starts as something no attribute here holds, so a call that reports success without
  // writing to it is noticed.
  ValeurTrait v = ValeurTrait::Entier(1);
  // A non-zero offset means that the value is still in the file, waiting to be read.
  ASSERT_NE(chat->Attributs[0].Decalage, 0u);
  EXPECT_TRUE(chat->TrouveAttribut(100, &v));
  EXPECT_EQ(v, ValeurTrait::Texte(C("forme")));  // the form's value wins over the word's
  EXPECT_EQ(chat->Attributs[0].Decalage, 0u);    // read in place, once
  EXPECT_TRUE(chat->TrouveAttribut(101, &v));
  // Attribute 101 is present without a value: the call succeeds and must also erase the text left
  // by the previous one.
  EXPECT_TRUE(v.EstVide());
  EXPECT_TRUE(chat->TrouveAttribut(102, &v));
  EXPECT_TRUE(v.ContientCode(3195));
  // Several forms can share one word record, so reading a value from it must not modify it, unlike
  // the form's own attribute above.
  EXPECT_EQ(chat->InfoMot->Attributs[1].Decalage != 0, true);  // read on a copy
  EXPECT_FALSE(chat->TrouveAttribut(103, &v));                 // variant 0 has none
  EXPECT_FALSE(chat->TrouveAttribut(999, &v));
  EXPECT_TRUE(v.ContientCode(3195));  // untouched on a miss
  EXPECT_TRUE(Entrees(s, "chatte")[0]->TrouveAttribut(103, &v));
  EXPECT_EQ(v, ValeurTrait::Entier(-1));
  // A null output is accepted when only the presence of the attribute matters.
  EXPECT_FALSE(Entrees(s, "chats")[0]->TrouveAttribut(103, nullptr));
  ASSERT_EQ(chat->Descripteurs.size(), 2u);
  EXPECT_EQ(chat->Descripteurs[0].Code1, 0u);
  EXPECT_EQ(chat->Descripteurs[0].Code2, 77u);
  EXPECT_EQ(chat->Descripteurs[0].Decalage, 0u);
  EXPECT_EQ(chat->Descripteurs[1].Code1, 5u);
  EXPECT_EQ(chat->Descripteurs[1].Poids, 128u);
  // Codes and weight are available at once, but the two values stay in the file until this call,
  // which fills both together.
  chat->InfoMot->Lecteur->LisDeuxValeursDifferees(chat->Descripteurs[1]);
  EXPECT_EQ(chat->Descripteurs[1].Valeur2, ValeurTrait::Entier(9));
  EXPECT_EQ(chat->Descripteurs[1].Valeur1.PremierCode(), 1u);
  // A form of another dictionary keeps its entries as they are.
  auto autre = Entrees(s, "chat")[0];
  // Offsets only make sense in the dictionary they came from. Once the identifier differs, the
  // attribute is still found but its value is left empty and its offset kept.
  rdico::InfoMotModifiable(*autre).IdentDico = C("autre");
  EXPECT_TRUE(autre->TrouveAttribut(100, &v));
  EXPECT_TRUE(v.EstVide());
  EXPECT_NE(autre->Attributs[0].Decalage, 0u);
  // A clone shares the word record until it changes it.
  auto clone = chat->Clone();
  EXPECT_EQ(clone->InfoMot, chat->InfoMot);
  // InfoMotModifiable gives the clone a word record of its own before the change; writing through
  // the shared one would also alter `chat`.
  rdico::InfoMotModifiable(*clone).NoCateg = 1;
  EXPECT_EQ(chat->InfoMot->NoCateg, 45u);
  EXPECT_EQ(clone->InfoMot->NoCateg, 1u);
}

TEST(DicoValeurs, FormatSerialiseDesValeurs) {
  // 03, Elias 1, key 06 Elias 12 text "x", nested 00.
  const std::uint8_t a[] = {3, 1, 6, 12, 1, 'x', 0, 0};
  kdt::TamponMemoire flux(a, sizeof a, "test");
  ValeurTrait v;
  LisValeurTrait(flux, v);
  ASSERT_EQ(v.Entrees().size(), 1u);
  EXPECT_EQ(v.Entrees()[0].typeCle, ValeurTrait::Entree::kEntierEtTexte);
  EXPECT_EQ(v.Entrees()[0].entier, 12);
  EXPECT_EQ(v.Entrees()[0].texte, C("x"));
  EXPECT_TRUE(v.Entrees()[0].valeur.EstVide());
  // The reader must stop exactly at the end of the value, because in a file other data follows it.
  EXPECT_EQ(flux.Restant(), 0u);
  // A key stored as kind 3 reads nothing; the nested value is still read.
  const std::uint8_t b[] = {3, 1, 3, 1, 5};
  // The bytes split into 3, 1 for a list of one entry, 3 for the key kind, and 1, 5 for the nested
  // integer 5. The same `v` is reused, so reading must also replace its earlier content.
  kdt::TamponMemoire flux2(b, sizeof b, "test");
  LisValeurTrait(flux2, v);
  EXPECT_EQ(v.Entrees()[0].typeCle, ValeurTrait::Entree::kAucune);
  EXPECT_EQ(v.Entrees()[0].valeur, ValeurTrait::Entier(5));
  // Round trip, and damaged values raise.
  kdt::TamponEcriture t;
  // The value written here has an entry without a key, which must survive the round trip like any
  // other.
  EcrisValeurTrait(t, v);
  kdt::TamponMemoire flux3(t.Octets().data(), t.Taille(), "test");
  ValeurTrait w;
  LisValeurTrait(flux3, w);
  EXPECT_EQ(w, v);
  // A list header followed by bytes that cannot supply its entries must raise instead of reading
  // past the end.
  const std::uint8_t c[] = {3, 0xC0, 0xFF, 0xFF};
  kdt::TamponMemoire flux4(c, sizeof c, "test");
  EXPECT_THROW(LisValeurTrait(flux4, w), kdt::exceptions::Exception);
  std::vector<std::uint8_t> profond;
  // Each triple opens a list of one entry with key kind 0, and the next triple is its nested
  // value, so 100 lists sit inside one another.
  for (int i = 0; i < 100; ++i) profond.insert(profond.end(), {3, 1, 0});
  kdt::TamponMemoire flux5(profond.data(), profond.size(), "test");
  EXPECT_THROW(LisValeurTrait(flux5, w), kdt::exceptions::Exception);
}

TEST(DicoRecherche, ObjetDeRechercheSansFichiers) {
  ContextePerso contexte;
  // The constructor does not raise when the folder is missing: it keeps the error, and look-ups
  // then find nothing. Ouvre, for the same folder, raises.
  rdico::RechercheDicoGrimoireFrancais r(
      contexte, rdico::RechercheDicoGrimoireFrancais::CheminsPourDossier(kdt::UniChemin("/nulle/part")));
  EXPECT_FALSE(r.EstOuvert());
  EXPECT_NE(r.Erreur().find("/nulle/part"), std::string::npos);
  rdico::ListeFormesDico l;
  r.DonneMots(C("chat"), {}, l);
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(r.DonneInterfaceStructure(), nullptr);
  EXPECT_THROW(rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, kdt::UniChemin("/nulle/part")),
               kdt::exceptions::Exception);
  EXPECT_EQ(r.NomComplet(), C("Français Orvane"));
  EXPECT_EQ(r.Langues(), 2);
}

// A record of the framework's type reads as French only when it is one.
TEST(DicoRecherche, FormeFrancaiseDUnEnregistrement) {
  // A record that implements the common interface without being French, so the conversion must
  // look at the real type of the object.
  struct Autre : rdico::InfoFormeDico {
    kdt::ChaineN forme;
    const kdt::ChaineN& DonneForme() const override { return forme; }
    void MetsOccurrence(std::uint16_t, std::uint16_t, std::uint8_t) override {}
    std::uint16_t FinOccurrence() const override { return 0; }
  };
  rdico::InfoFormeDicoFrancais francaise;
  Autre autre;
  rdico::InfoFormeDico* f = &francaise;
  const rdico::InfoFormeDico* constante = &francaise;
  EXPECT_EQ(rdico::FormeFrancaiseDe(f), &francaise);
  EXPECT_EQ(rdico::FormeFrancaiseDe(constante), &francaise);
  // The wrong type and a null pointer both give null, so a caller needs a single test.
  EXPECT_EQ(rdico::FormeFrancaiseDe(static_cast<rdico::InfoFormeDico*>(&autre)), nullptr);
  EXPECT_EQ(rdico::FormeFrancaiseDe(static_cast<const rdico::InfoFormeDico*>(nullptr)), nullptr);
}

// The form source a context gives follows the French search installed last.
TEST(DicoRecherche, SourceDesFormesDuContexte) {
  EXPECT_EQ(rdico::SourceFormesDico::De(nullptr), nullptr);
  ContextePerso contexte;
  EXPECT_EQ(rdico::SourceFormesDico::De(&contexte), nullptr);
  // No file is needed: a search that failed to open can still be installed and recognised as a
  // source of forms.
  const auto chemins = rdico::RechercheDicoGrimoireFrancais::CheminsPourDossier(kdt::UniChemin("/nulle/part"));
  auto francais = std::make_shared<rdico::RechercheDicoGrimoireFrancais>(contexte, chemins);
  // Only the search installed under 1 is considered; the same object under 2 gives no source.
  contexte.InstalleRechercheDico(2, francais);
  EXPECT_EQ(rdico::SourceFormesDico::De(&contexte), nullptr);
  contexte.InstalleRechercheDico(1, francais);
  // The cast selects the SourceFormesDico base, since a base may lie at another address than the
  // whole object.
  EXPECT_EQ(rdico::SourceFormesDico::De(&contexte), static_cast<const rdico::SourceFormesDico*>(francais.get()));
  // A search that is not a source of forms replaces the French one, and the context must then give
  // null, not the earlier object.
  contexte.InstalleRechercheDico(1, std::make_shared<rdico::InterfaceRechercheDico>());
  EXPECT_EQ(rdico::SourceFormesDico::De(&contexte), nullptr);
  contexte.InstalleRechercheDico(1, nullptr);
  EXPECT_EQ(rdico::SourceFormesDico::De(&contexte), nullptr);
}

}  // namespace

namespace {

TEST(DicoStructure, ComplementDesSensParMot) {
  DicoTest::Reglages reglages;
  reglages.avant = [](rdico::EcrivainDicoGrimoire& e) {
    e.AjouteSensMot(10, {1, 2, 3});
    e.AjouteSensMot(13, {4});
  };
  DicoTest dico(kLignes, reglages);
  auto r = dico.Ouvre();
  std::vector<rdico::PaireNoFormeNoMot> sortie;
  // Each triple is form, sense, word. For word 10, sense 2 is given and 1 and 3 remain; sense 9 is
  // not recorded and removes nothing. Word 11 has no recorded sense, and word 13 is not mentioned,
  // so its sense 4 comes out. The form field of the result holds the maximum.
  StructureDe(*r).ComplementeSensParMot(sortie, {{0, 2, 10}, {0, 9, 10}, {0, 1, 11}});
  EXPECT_EQ(sortie, (std::vector<rdico::PaireNoFormeNoMot>{
                        {rdico::kMaxNoFormeRA, 1, 10}, {rdico::kMaxNoFormeRA, 3, 10}, {rdico::kMaxNoFormeRA, 4, 13}}));
}

}  // namespace

namespace {

// The forms file ends with the forms written backwards, which the tolerant
// search reads; a file written before they were there opens, and its
// tolerant search finds the same items.
TEST(DicoStructure, FichierSansFormesInversesCherchePareil) {
  DicoTest dico(kLignes);
  auto cherche = [](const Structure& s, const char* q) {
    kdt::AutomateAcycliqueMin::OptionRecherche o;
    o.MaxErreurs = 4;
    rdico::OptionsRecuperationFR(o);
    kdt::AutomateAcycliqueMin::VecteurFormes r;
    s.AutomateFormes().FormesPour(C(q).Vue(), r, o, &rdico::RecuperationFormeFR);
    // The map drops the order of the results: the two searches must agree on the forms and their
    // error counts only.
    std::map<std::u16string, int> items;
    for (const auto& f : r) items[f.Forme.U16()] = f.NbErreurs;
    return items;
  };
  const char* requetes[] = {"chta", "chates", "chattte", "nichr", "pome de tere", "ete", "rta", "xyz"};
  std::vector<std::map<std::u16string, int>> attendus;
  {
    // The reference results are taken while the file is whole, and the block closes the dictionary
    // before the file is rewritten.
    auto r = dico.Ouvre();
    for (const char* q : requetes) attendus.push_back(cherche(StructureDe(*r), q));
  }
  std::vector<std::u16string> inverses;
  for (const LigneDico& l : kLignes) {
    inverses.push_back(C(l.forme.c_str()).U16());
    std::reverse(inverses.back().begin(), inverses.back().end());
  }
  // The builder receives the forms sorted and without repeats; "niche" and "été" each stand on two
  // lines of kLignes.
  std::sort(inverses.begin(), inverses.end());
  inverses.erase(std::unique(inverses.begin(), inverses.end()), inverses.end());
  kdt::ConstructeurAutomate c;
  for (const auto& f : inverses) c.Ajoute(f);
  kdt::TamponEcriture section;
  c.Termine(section);
  const kdt::UniChemin chemin(dico.Fichier(kNomDicoAutomatePropALaFrappe));
  std::vector<std::uint8_t> octets = kdt::Fichier::LisToutAvecSomme(chemin);
  // The size is checked first, so that stepping back from the end below stays inside the buffer.
  ASSERT_GT(octets.size(), section.Taille());
  // The rebuilt section must equal the tail of the file byte for byte; this shows that the cut
  // removes the reversed forms and nothing else.
  EXPECT_TRUE(std::equal(section.Octets().begin(), section.Octets().end(), octets.end() - section.Taille()));
  octets.resize(octets.size() - section.Taille());
  // The shortened data gets a new checksum; otherwise the file would be refused as damaged.
  kdt::Fichier::EcrisToutAvecSomme(chemin, octets.data(), octets.size());
  auto r = dico.Ouvre();
  int trouves = 0;
  for (std::size_t i = 0; i < std::size(requetes); ++i) {
    EXPECT_EQ(cherche(StructureDe(*r), requetes[i]), attendus[i]) << requetes[i];
    trouves += !attendus[i].empty();
  }
  // Two empty results also compare equal, so at least six of the eight queries must have found
  // something.
  EXPECT_GE(trouves, 6);
}

}  // namespace
