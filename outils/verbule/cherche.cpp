// verbule cherche [--json] [--max N] [--dossier D] (--joker MOTIF | --prefixe P | --anagramme MOT |
// --phonetique MOT | --rimes MOT [--limite] | --avancee REQUETE): the dictionary searches that list many
// words. A joker
// pattern takes «?» for one letter and «*» for any run of letters; the prefix
// search gives the words beginning with P (articles, pronouns and «se » set
// aside), the anagram search the words spelled with the letters of MOT, the
// phonetic search the words pronounced as MOT, the rhyme search the words
// rhyming with MOT by decreasing richness (--limite: single words until 60
// forms), the advanced search the words a criterion query selects (syntax
// in dico/recherche/recherche_avancee.h). Phonetic keys come from the
// spelling rules of the phonetic generator. --max bounds the answers of the
// joker and prefix searches and the forms shown of the others (default 100,
// 0: no bound). Exit codes: 0 answers, 1 none, 2 a malformed
// request, 3 the dictionary cannot be read.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "dico/formes/info_forme_dico_francais.h"
#include "dico/recherche/recherche_avancee.h"
#include "dico/recherche/recherche_phonetique.h"
#include "dico/recherche/recherches_mots.h"
#include "dico/recherche/rimes.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "hote.h"
#include "kdt/exceptions.h"
#include "options.h"
#include "verbule/generateur_phonetique.h"

namespace {

// Runs one of six dictionary searches and prints its answers as JSON or as readable text. Cherche
// checks the request, opens the dictionary and fills a JSON object that both output modes share,
// ImprimeLisible being only a reader of that object. Rhymes are stored as "groupes" and printed in
// their own branch, which returns early; the other searches fill one list of forms that is cut and
// printed at the end. A key renamed in Forme or Cherche must therefore be renamed in the printing
// functions too.
constexpr char kUsage[] =
    "verbule cherche [--json] [--max N] [--dossier DOSSIER] (--joker MOTIF | --prefixe P | --anagramme MOT | "
    "--phonetique MOT | --rimes MOT [--limite] [--quasi] | --avancee REQUETE)";
constexpr char kDetails[] =
    "  --joker MOTIF     mots du motif : « ? » une lettre, « * » une suite de lettres (aucune comprise)\n"
    "  --prefixe P       mots commençant par P\n"
    "  --anagramme MOT   mots faits des lettres de MOT (accents et casse à part)\n"
    "  --phonetique MOT  mots prononcés comme MOT\n"
    "  --rimes MOT       rimes de MOT, de la plus riche à la plus pauvre (--limite : mots seuls, 60 formes ;\n"
    "                    --quasi : aussi les quasi-rimes)\n"
    "  --avancee REQUETE mots qui satisfont la requête : termes CRITERE OP VALEUR séparés par des blancs (tous\n"
    "                    doivent valoir), « ou » entre des suites de termes, « non » devant un terme ;\n"
    "                    critères : mot (= ^= $= *= ~= %=), categorie (nom, verbe, adjectif, adverbe, pronom,\n"
    "                    determinant, preposition, conjonction, interjection, nompropre, prefixe, suffixe),\n"
    "                    genre (m, f, epicene),\n"
    "                    nombre (s, p, invariable), graphie (rectifiee, traditionnelle), lettres et syllabes\n"
    "                    (= != < <= > >= N), rime (= MOT), proverbe (= MOT : les thèmes de proverbes) ;\n"
    "                    domaine, niveau, origine, frequence, proverbe : sans données\n"
    "                    dans le lexique libre ; ex. « categorie=nom genre=f mot$=ette »\n"
    "  --max N           au plus N réponses (joker et préfixe ; formes montrées des autres recherches ;\n"
    "                    100 par défaut, 0 : sans borne)\n";

// The reference is downcast without a check, so only French dictionary forms may be passed, with
// InfoMot set since it is dereferenced. The const_cast is there so that DonneDescriptionCourte,
// which fills description through its first argument, can be called on a const form.
nlohmann::json Forme(const ContextePerso& contexte, const rdico::InfoFormeDico& forme) {
  auto& f = const_cast<rdico::InfoFormeDicoFrancais&>(static_cast<const rdico::InfoFormeDicoFrancais&>(forme));
  kdt::ChaineN description;
  f.DonneDescriptionCourte(description, &contexte, true);
  return {{"forme", f.Forme.PreteUTF8()},           {"mot", f.NoMot},
          {"lemme", f.FormeCanonique.PreteUTF8()},  {"categorie", f.InfoMot->NoCateg},
          {"description", description.PreteUTF8()}, {"phonetique", f.ChaineSupplementaire.PreteUTF8()}};
}

// Reads back the keys written by Forme; get throws if a type there no longer matches. "categorie"
// and "phonetique" appear only in the JSON output. marge is the indentation: two spaces for a
// plain list, four inside a rhyme group.
void ImprimeFormes(const nlohmann::json& formes, const char* marge) {
  for (const auto& f : formes)
    std::printf("%s%s\t%s\tmot %u\tlemme %s\n", marge, f["forme"].get<std::string>().c_str(),
                f["description"].get<std::string>().c_str(), f["mot"].get<unsigned>(),
                f["lemme"].get<std::string>().c_str());
}

void ImprimeLisible(const nlohmann::json& sortie) {
  std::printf("%s « %s »", sortie["recherche"].get<std::string>().c_str(),
              sortie["requete"].get<std::string>().c_str());
  // Only the phonetic and rhyme searches set "cles"; two keys a and b are shown as [a, b].
  if (sortie.contains("cles")) {
    std::string cles;
    for (const auto& c : sortie["cles"]) cles += (cles.empty() ? "" : ", ") + c.get<std::string>();
    std::printf(" [%s]", cles.c_str());
  }
  // A rhyme result has neither "formes" nor "total", so this branch must return before the code
  // below reads them.
  if (sortie.contains("groupes")) {
    std::printf(" : %zu groupe%s%s\n", sortie["groupes"].size(), sortie["groupes"].size() > 1 ? "s" : "",
                sortie["plus"].get<bool>() ? " (d'autres rimes existent)" : "");
    for (const auto& g : sortie["groupes"]) {
      static const char* const kQuasi[] = {"",
                                           "",
                                           "",
                                           "",
                                           "",
                                           "quasi-rime : contient la clé",
                                           "quasi-rime : sourde ou sonore",
                                           "quasi-rime : voyelle voisine",
                                           "quasi-rime : même dernière voyelle",
                                           "quasi-rime : même consonne"};
      // kQuasi is indexed directly by the type, hence its five empty leading entries: type 6 gives
      // "quasi-rime : sourde ou sonore". The test for 5 to 9 keeps other values from indexing past
      // the table, so a new label needs both the table and the two tests extended.
      const int type = g["type"].get<int>();
      std::printf("  -%s (richesse %u%s%s%s%s)\n", g["fin"].get<std::string>().c_str(), g["richesse"].get<unsigned>(),
                  g["pronom"].get<std::string>().empty() ? "" : ", suivi de ", g["pronom"].get<std::string>().c_str(),
                  type >= 5 && type <= 9 ? ", " : "", type >= 5 && type <= 9 ? kQuasi[type] : "");
      ImprimeFormes(g["formes"], "    ");
    }
    return;
  }
  const auto& formes = sortie["formes"];
  // The total is taken before the list is cut for display: 250 forms found and 100 kept print "250
  // réponses (100 montrées)".
  const std::size_t total = sortie.contains("total") ? sortie["total"].get<std::size_t>() : formes.size();
  std::printf(" : %zu réponse%s", total, total > 1 ? "s" : "");
  if (total > formes.size()) std::printf(" (%zu montrées)", formes.size());
  std::printf("\n");
  ImprimeFormes(formes, "  ");
}

// The forms of the exact spelling `mot`, the first one (null when absent).
rdico::InfoFormeFR FormeExacte(const rdico::RechercheDicoGrimoireFrancaisPrive::Structure& s, const kdt::ChaineN& mot) {
  std::vector<rdico::InfoFormeFR> formes;
  const std::int64_t no = s.NoFormePourForme(mot);
  // no is signed and 64 bits wide so that a negative value can mean "absent"; it is narrowed to
  // the unsigned form number only after that test. The vector can still be empty, which the return
  // below allows for.
  if (no >= 0) s.DonneInfosFormeCompletes(static_cast<std::uint32_t>(no), formes, mot);
  return formes.empty() ? nullptr : formes.front();
}

// Most checks on the request come before the dictionary is opened, so a malformed one is refused
// without loading anything. The exception is a text with no phonetic key, which is found out
// later.
int Cherche(Hote& h) {
  bool json = false, limite = false, quasi = false;
  long max = 100;
  std::string dossier, joker, prefixe, anagramme, phonetique, rimes, avancee;
  OptionsCommande options("verbule cherche", std::string(kUsage) + kCodeLie, kDetails);
  options.Drapeau("--json", &json)
      .Entier("--max", 0, 1000000000, &max)
      .Valeur("--dossier", &dossier)
      .Valeur("--joker", &joker)
      .Valeur("--prefixe", &prefixe)
      .Valeur("--anagramme", &anagramme)
      .Valeur("--phonetique", &phonetique)
      .Valeur("--rimes", &rimes)
      .Valeur("--avancee", &avancee)
      .Drapeau("--limite", &limite)
      .Drapeau("--quasi", &quasi);
  if (auto code = options.Analyse(h.options.arguments)) return *code;
  // Each non-empty option counts as 1: --joker with --rimes gives 2 and is refused, and so is an
  // empty --joker "" alone, which gives 0.
  const int nbRecherches =
      !joker.empty() + !prefixe.empty() + !anagramme.empty() + !phonetique.empty() + !rimes.empty() + !avancee.empty();
  if (nbRecherches != 1)
    return options.Refuse(
        "une recherche, une seule (--joker, --prefixe, --anagramme, --phonetique, --rimes ou --avancee), non vide");
  if ((limite || quasi) && rimes.empty()) return options.Refuse("--limite et --quasi vont avec --rimes");
  // Without --dossier, the dictionary is looked for in the "Dicos" folder of the host's data.
  if (dossier.empty()) dossier = (std::filesystem::path(h.options.donnees) / "Dicos").string();

  // Exactly one string is non-empty here, so the last branch needs no test. requete points into
  // these local strings, whose text is used again for the output and the messages.
  const std::string* requete = !joker.empty()        ? &joker
                               : !prefixe.empty()    ? &prefixe
                               : !anagramme.empty()  ? &anagramme
                               : !phonetique.empty() ? &phonetique
                               : !rimes.empty()      ? &rimes
                                                     : &avancee;
  const kdt::ChaineN texte = TexteDeLaCommande("cherche", *requete);
  if (!joker.empty()) {
    // The function returns the reason for a refusal; an empty string means the pattern is
    // accepted.
    const std::string raison = rdico::MotifJokerInvalide(texte);
    if (!raison.empty()) return options.Refuse("motif « " + joker + " » : " + raison);
  }
  std::shared_ptr<rdico::CritereRechercheAvancee> arbre;
  if (!avancee.empty()) {
    // Parsed in its own try block so that a syntax error becomes a refused request and not the
    // exit code 3 of the outer catch.
    try {
      arbre = rdico::AnalyseRequeteAvancee(texte);
    } catch (const rdico::ErreurRequeteAvancee& e) {
      return options.Refuse(std::string("requête avancée : ") + e.what());
    }
  }
  ContextePerso contexte;
  try {
    auto recherche = rdico::RechercheDicoGrimoireFrancais::Ouvre(contexte, kdt::UniChemin(dossier));
    rdico::OptionsRechercheDico o;
    // This bound reaches the joker, prefix and anagram searches, which receive o. The advanced
    // search gets empty options, and its list is cut only when shown.
    o.Mets(rdico::MaxMotsATrouver, static_cast<std::uint64_t>(max));
    rdico::ListeFormesDico formes;
    const char* nom = nullptr;
    if (!joker.empty()) {
      nom = "joker";
      o.Mets(rdico::RegrouperMotsParRepresentant, 1);
      recherche->DonneMotsAvecJokerAvecListe({texte}, o, formes, nullptr);
    } else if (!prefixe.empty()) {
      nom = "préfixe";
      recherche->DonneMotsCommencantAvecListe({texte}, o, formes, nullptr);
    } else if (!anagramme.empty()) {
      nom = "anagramme";
      recherche->DonneMotsAnagrammesAvecListe({texte}, o, formes, nullptr);
    } else if (arbre) {
      // arbre is set only when --avancee was given. The phonetic and rhyme searches match none of
      // these branches: they leave nom null and are handled further down.
      nom = "avancée";
      recherche->DonneMotsAvecRechercheAvancee(arbre, {}, formes, nullptr);
      // Best score first (the richness of a rhyme), then form number.
      std::stable_sort(formes.begin(), formes.end(), [](const auto& a, const auto& b) {
        return static_cast<const rdico::InfoFormeDicoFrancais&>(*a).NoAnnexe >
               static_cast<const rdico::InfoFormeDicoFrancais&>(*b).NoAnnexe;
      });
    }
    // nom is still null for the phonetic and rhyme searches, and a JSON string cannot be built
    // from a null char pointer, hence the empty string. Their branches overwrite it.
    nlohmann::json sortie = {{"recherche", nom ? nom : ""}, {"requete", *requete}};
    const auto& s = recherche->Prive()->DonneStructure();
    if (!phonetique.empty() || !rimes.empty()) {
      // One spelling may have several readings and so several keys. All are listed in the output,
      // but only the phonetic search uses them all.
      const std::vector<kdt::ChaineN> cles = rdicophon::ClesPhonetiquesInternes(texte);
      if (cles.empty()) return options.Refuse("« " + *requete + " » : aucune lettre à prononcer");
      sortie["cles"] = nlohmann::json::array();
      for (const auto& c : cles) sortie["cles"].push_back(c.PreteUTF8());
      if (!phonetique.empty()) {
        sortie["recherche"] = "phonétique";
        // Every reading of the spelling, each form once.
        std::set<std::pair<std::uint32_t, kdt::ChaineN>> vues;
        for (const auto& c : cles) {
          rdico::ListeFormesDico trouvees;
          s.InfosFormePourPhonetique(c, trouvees, {});
          // Forms are told apart by word number and spelling together: a form found under two keys
          // is listed once, while two words spelled alike both stay.
          for (auto& f : trouvees)
            if (vues.emplace(static_cast<rdico::InfoFormeDicoFrancais&>(*f).NoMot, f->DonneForme()).second)
              formes.push_back(f);
        }
      } else {
        sortie["recherche"] = "rimes";
        // Null when the spelling is not in the dictionary; the first key is passed along in both
        // cases. The other keys play no part in the rhymes.
        const rdico::InfoFormeFR mot = FormeExacte(s, texte);
        auto structure = s.StructureRimesPourMot(mot.get(), cles.front(), limite, quasi, false);
        bool coupe = false;
        std::size_t montrees = 0;
        sortie["groupes"] = nlohmann::json::array();
        for (const auto& g : structure->Groupes()) {
          // montrees counts forms across all groups, and testing it before a group is built avoids
          // printing an empty one. With --max 3 and groups of 2, 4 and 5 forms, the first is shown
          // whole, the second gives 1 form and the third is not started.
          if (max != 0 && montrees >= static_cast<std::size_t>(max)) {
            coupe = true;
            break;
          }
          nlohmann::json jg = {{"fin", g->FinGroupe().PreteUTF8()},
                               {"richesse", g->Richesse()},
                               {"pronom", g->TexteAjoute().PreteUTF8()},
                               {"type", static_cast<int>(g->Type())},
                               {"formes", nlohmann::json::array()}};
          for (const auto& e : g->Entrees())
            for (const auto& f : e.Formes) {
              // This break leaves only the loop over one entry's forms; the following entries meet
              // the same test at once and add nothing.
              if (max != 0 && montrees >= static_cast<std::size_t>(max)) {
                coupe = true;
                break;
              }
              jg["formes"].push_back(Forme(contexte, *f));
              ++montrees;
            }
          sortie["groupes"].push_back(std::move(jg));
        }
        // True if the structure itself holds back results or if --max cut the list here.
        sortie["plus"] = structure->APlusDeResultats() || coupe;
        if (json)
          std::printf("%s\n", sortie.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
        else
          ImprimeLisible(sortie);
        // The exit code follows the groups found, and the return skips the common ending, which
        // would add "formes" and "total".
        return structure->Groupes().empty() ? 1 : 0;
      }
    }
    sortie["formes"] = nlohmann::json::array();
    // Recorded before the loop below cuts the list, so the count stays that of the whole list;
    // with --max 0 nothing is cut.
    sortie["total"] = formes.size();
    for (const auto& f : formes) {
      if (max != 0 && sortie["formes"].size() >= static_cast<std::size_t>(max)) break;
      sortie["formes"].push_back(Forme(contexte, *f));
    }
    if (json)
      std::printf("%s\n", sortie.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    else
      ImprimeLisible(sortie);
    return formes.empty() ? 1 : 0;
  } catch (const kdt::exceptions::Exception& e) {
    // Covers the opening of the dictionary as well as the searches, so a kdt exception from either
    // ends with code 3.
    std::fprintf(stderr, "verbule cherche : %s\n", e.what());
    return 3;
  }
}

}  // namespace

VERBULE_COMMANDE(cherche, "cherche",
                 "recherches du dictionnaire : joker, préfixe, anagramme, phonétique, rimes, avancée", false, Cherche);
