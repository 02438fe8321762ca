// Damaged dictionary files: every look-up either answers or raises the core
// library's exception; nothing is read out of bounds (run under the
// sanitisers too).
#include <gtest/gtest.h>

#include <random>

#include "dico_test.h"
#include "kdt/exceptions.h"
#include "kdt/fichiers.h"
#include "verbule/noms_fichiers.h"

namespace {

kdt::ChaineN C(const char* s) { return kdt::ChaineN(s); }

// A few lines that still cover the varied cases: forms sharing a word number (chat, chats), one
// spelling for two words (niche), a phrase with spaces and an accented word.
const std::vector<LigneDico> kLignes = {
    {"chat", 10, "chat", 45, {17}},       {"chats", 10, "chat", 45, {18}},    {"niche", 11, "niche", 45, {19}},
    {"niche", 12, "nicher", 151, {21}},   {"nicher", 12, "nicher", 151, {0}}, {"pomme", 13, "pomme", 45, {19}},
    {"pomme de terre", 14, "", 45, {19}}, {"été", 15, "été", 45, {17}},       {"rat", 17, "rat", 45, {17}},
};

// Every kind of look-up, on every number the test dictionary uses.
void Interroge(const rdico::RechercheDicoGrimoireFrancais& r) {
  // The results are deliberately not checked: a call may answer anything or raise, and the caller
  // only tells these two outcomes apart.
  const auto& s = StructureDe(r);
  rdico::ListeFormesDico l;
  rdico::OptionsRechercheDico exact, tolerant, entier, phrase;
  tolerant.Mets(rdico::AvecRecuperation, 1);
  entier.Mets(rdico::MotEntier, 1);
  entier.Mets(rdico::AvecRecuperation, 1);
  phrase.Mets(rdico::AnalyseLexicale, 1);
  // "chast" and "pomme de tere" are misspelt so that the tolerant search has to walk the automaton
  // beyond an exact match.
  for (const char* q : {"chat", "niche", "chast", "pomme de tere", "été"}) {
    r.DonneMots(C(q), exact, l);
    r.DonneMots(C(q), tolerant, l);
    r.DonneMots(C(q), entier, l);
  }
  r.DonneMots(C("Le chat et la pomme de terre"), phrase, l);
  // Attribute values are decoded only when asked for, so damage inside them would stay unnoticed
  // without this call.
  for (auto& f : l) static_cast<rdico::InfoFormeDicoFrancais&>(*f).TrouveAttribut(100, nullptr);
  // The lines hold eight distinct spellings, so running up to 11 also asks for numbers past the
  // last form.
  for (std::uint32_t no = 0; no < 12; ++no) {
    s.DonneFormePourNo(no);
    std::vector<std::uint32_t> mots;
    s.DonneNosMotsPourNoForme(no, mots);
    s.LisEntreesAnagrammes(no, mots);
    std::vector<rdico::InfoFormeFR> formes;
    s.DonneInfosFormeCompletes(no, formes, C("x"));
    for (auto& f : formes) {
      ValeurTrait v;
      f->TrouveAttribut(100, &v);
      f->TrouveAttribut(102, &v);
      f->TrouveDescripteur(3, 4, &v, false);
      kdt::ChaineN description;
      f->DonneDescriptionComplete(description, nullptr, true);
    }
  }
  // 0 and 197919 belong to no line of kLignes, so the paths for a missing word are taken as well.
  for (std::uint32_t mot : {0u, 10u, 11u, 12u, 14u, 17u, 197919u}) {
    rdico::InfoFormeFR f;
    r.DonneInfoFormePourNoMot(mot, f);
    s.FormeCanoniquePourNoMot(mot);
    r.AMotsComposes(mot);
    std::vector<std::uint32_t> locutions;
    s.NoMotsLocutionPourNoMot(mot, locutions);
    s.CategoriePourNoMot(mot);
    ListeInfoFiltreEncyclopedique filtres;
    s.InfosFiltresEncylopediques(mot, filtres);
  }
  kdt::AutomateAcycliqueMin::VecteurFormes items;
  // An empty prefix matches every form, which makes the call walk the whole automaton.
  s.AutomateFormes().FormesCommencant(u"", items, {});
  s.ChainePourNoInfoEncyclopedique(0);
}

TEST(DicoRobustesse, FichiersTronquesOuAlteres) {
  DicoTest::Reglages reglages;
  // Attributes 100 and 102 and the descriptor 3, 4 are the ones Interroge asks for; without them
  // the damaged files would hold no such values to decode.
  reglages.entree = [](const std::string&, std::size_t, rdico::EntreeFormeEcrite& e) {
    e.Attributs = {{100, false, ValeurTrait::Texte(C("valeur"))}};
    e.Descripteurs = {{3, 4, 0, 128, false, ValeurTrait::Entier(1), ValeurTrait::Entier(2)}};
  };
  reglages.mot = [](std::uint32_t, rdico::MotEcrit& m) {
    m.Attributs = {{102, false, ValeurTrait::Entier(5)}};
    m.AttributsParVariante = {{{103, true, {}}}};
  };
  reglages.avant = [](rdico::EcrivainDicoGrimoire& e) {
    e.AjouteMotCompose(10);
    e.AjouteLocutionsPourMot(13, {197920});
    e.AjoutePetitMot(C("de"));
    e.AjouteInfoEncyclopedique(C("Europe"));
    e.AjouteFiltresEncyclopediques(10, {{0, 1}, {5, 2}});
  };
  DicoTest dico(kLignes, reglages);
  Interroge(*dico.Ouvre());

  const char* noms[] = {kNomDicoAutomatePropALaFrappe, kNomDicoAutomateAnagrammes,    kNomDicoAutomateJetonsMots,
                        kNomDicoIndexFormePourNoForme, kNomDicoIndexRechercheAvancee, kNomDicoPhonetique,
                        kNomDicoIndexDefEtLoc};
  // The fixed seed makes each run damage the same bytes, so a failure can be reproduced.
  std::mt19937 hasard(20261216);
  int repondu = 0, refuse = 0;
  for (const char* nom : noms) {
    kdt::UniChemin chemin(dico.Fichier(nom));
    // The data, damaged under a checksum that matches: the readers' own checks.
    const std::vector<std::uint8_t> original = kdt::Fichier::LisToutAvecSomme(chemin);
    for (int essai = 0; essai < 120; ++essai) {
      std::vector<std::uint8_t> octets = original;
      // The trials rotate through three kinds: a cut to a strictly shorter length, damage in the
      // first 256 bytes, and damage anywhere. The emptiness test avoids a modulo by zero.
      if (essai % 3 == 0) {
        octets.resize(octets.empty() ? 0 : hasard() % octets.size());
      } else {
        // Damage near the start, where the headers and tables lie, more often.
        std::size_t zone = essai % 3 == 1 ? std::min<std::size_t>(octets.size(), 256) : octets.size();
        // One to four bytes are changed. The XOR value runs from 1 to 255 and is never 0, so each
        // hit does alter its byte.
        for (int n = 1 + hasard() % 4; n-- > 0 && zone > 0;) octets[hasard() % zone] ^= 1 + hasard() % 255;
      }
      kdt::Fichier::EcrisToutAvecSomme(chemin, octets.data(), octets.size());
      // Only the library's exception is caught; one of another type escapes and fails the test.
      try {
        auto r = dico.Ouvre();
        Interroge(*r);
        ++repondu;
      } catch (const kdt::exceptions::Exception& e) {
        EXPECT_NE(std::string(e.what()).find(nom), std::string::npos) << e.what();
        ++refuse;
      }
    }
    // The file is restored before the next one is damaged, so the name in a message can be checked
    // against the single altered file.
    kdt::Fichier::EcrisToutAvecSomme(chemin, original.data(), original.size());
  }
  // Both outcomes must occur. If every damaged dictionary were refused, the look-ups would never
  // have run on altered data.
  EXPECT_GT(refuse, 0);
  EXPECT_GT(repondu, 0);
}

// Damage as it comes: a flipped bit anywhere in a file, its trailer
// included, or a lost end, and the dictionary is refused with the file's name.
TEST(DicoRobustesse, OctetAltereRefuseAvecLeNomDuFichier) {
  DicoTest dico(kLignes);
  Interroge(*dico.Ouvre());
  for (const char* nom :
       {kNomDicoAutomatePropALaFrappe, kNomDicoAutomateAnagrammes, kNomDicoAutomateJetonsMots,
        kNomDicoIndexFormePourNoForme, kNomDicoIndexRechercheAvancee, kNomDicoPhonetique, kNomDicoIndexDefEtLoc}) {
    kdt::UniChemin chemin(dico.Fichier(nom));
    // LisTout gives the raw bytes with the trailer, unlike LisToutAvecSomme, so that the trailer
    // can be damaged too and no matching checksum is written afterwards.
    const std::vector<std::uint8_t> original = kdt::Fichier::LisTout(chemin);
    ASSERT_FALSE(original.empty());
    // The first byte, the middle, the last data byte and the last trailer byte.
    const std::size_t fin = original.size();
    // The trailer takes 20 bytes, so the last data byte is at fin - 21. For a cut, the position is
    // the new length: 0 leaves an empty file and fin - 1 loses a single byte.
    for (std::size_t position : {std::size_t{0}, fin / 2, fin > 21 ? fin - 21 : 0, fin - 1}) {
      for (int perte : {0, 1}) {
        std::vector<std::uint8_t> octets = original;
        if (perte)
          octets.resize(position);
        else
          octets[position % octets.size()] ^= 0x10;
        kdt::Fichier::EcrisTout(chemin, octets.data(), octets.size());
        try {
          // Opening alone must raise; no look-up is needed to notice the damage.
          dico.Ouvre();
          ADD_FAILURE() << nom << " accepté, octet " << position << (perte ? " (tronqué)" : "");
        } catch (const kdt::exceptions::Exception& e) {
          EXPECT_NE(std::string(e.what()).find(nom), std::string::npos) << e.what();
        }
      }
    }
    kdt::Fichier::EcrisTout(chemin, original.data(), original.size());
  }
  // With all the files restored, the same folder opens and answers again.
  Interroge(*dico.Ouvre());
}

}  // namespace
