// verbule mot [--json] MOT: the result words of a spelling as the French
// lexical-query interface gives them to the framework: category labels,
// inflections with their labels, usage marks, every spelling and inflected
// form, word families, register and regional use, gender masks, phonetic
// transcriptions, homophones, rhymes, whether a conjugation table exists and
// the related verb or adjective. Runs the
// module's code linked into the host on the dictionary of the data folder.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "dico/recherche/rimes.h"
#include "dico/recherche_dico_grimoire_francais.h"
#include "hote.h"
#include "installation_hote.h"
#include "kdt/exceptions.h"
#include "module/interface_analex_fr.h"
#include "module/mot_resultat_fr.h"
#include "options.h"
#include "propositions.h"

namespace {

std::string U8(const kdt::ChaineN& t) { return t.PreteUTF8(); }

// The rhymes shown for a word (the first forms of its rhyme structure).
constexpr std::size_t kNbRimesMontrees = 10;

// The set has already removed duplicates and fixed the order, so the array comes out in the set's
// order, not in that of the dictionary.
nlohmann::json Textes(const std::set<kdt::UniChaine>& ensemble) {
  nlohmann::json j = nlohmann::json::array();
  for (const auto& t : ensemble) j.push_back(U8(t));
  return j;
}

// The short description of a word for lists: text, number, category.
nlohmann::json Renvoi(InterfaceAnalex_MotResultat& m) {
  // Copies the texts into the record, so the word may be destroyed as soon as this returns; the
  // homophones and the related verb or adjective depend on that.
  return {{"texte", U8(m.ChaineMot())},
          {"numero", m.NoMot()},
          {"categorie", m.NoCateg()},
          {"libelle", U8(m.ChaineCateg())}};
}

// Gathers what the interface and the word can tell into one JSON object of plain values. Both
// outputs are made from it, and it stays usable once the word and the interface are gone.
nlohmann::json Decris(InterfaceAnalexFR& interface, MotResultatFR& mot) {
  const ContextePerso& contexte = interface.DonneContextePerso();
  kdt::UniChaine affiche, complete, abregee;
  // Fills the three texts in this order: displayed, complete, abbreviated.
  interface.DonneInfosAffichage(&mot, affiche, complete, abregee);
  nlohmann::json flexions = nlohmann::json::array();
  for (std::uint8_t n : mot.NosFlexions())
    flexions.push_back({{"numero", n}, {"libelle", U8(interface.DonneChaineFlexionImpl(contexte, n, 0, 2))}});
  std::set<int> marques;
  mot.DonneMarquesUsage(contexte, marques, 0, false);
  nlohmann::json libellesMarques = nlohmann::json::array();
  std::uint8_t drapeaux = 0;
  // Turns two of the usage marks into bits, and the other marks add nothing. Marks 150 and 172
  // together give 4 | 2 = 6, which is passed as a single set of flags for one label; with neither,
  // the value stays 0 and the list of labels stays empty.
  for (int m : marques) drapeaux |= m == 172 ? 2 : m == 150 ? 4 : 0;
  if (drapeaux) libellesMarques.push_back(U8(interface.DonneChaineMarqueFamilier(&drapeaux, true)));
  std::set<kdt::UniChaine> graphies, variantes;
  interface.DonneEnsembleGraphies(&mot, graphies);
  interface.DonneEnsembleGraphiesVariantes(&mot, variantes);
  std::vector<kdt::UniChaine> formes;
  interface.DonneListeFlexions(nullptr, &mot, nullptr, formes);
  nlohmann::json formesFlechies = nlohmann::json::array();
  for (const auto& f : formes) formesFlechies.push_back(U8(f));
  std::vector<InterfaceAnalex::ListeMotsFamille> familles;
  int faits = 0, membres = 0;
  interface.DonneListeFamilles(&mot, true, &familles, &faits, nullptr, &membres);
  nlohmann::json jFamilles = nlohmann::json::array();
  for (auto& f : familles) {
    nlohmann::json liste = nlohmann::json::array();
    for (auto& [m, donnee] : f.membres) liste.push_back(Renvoi(*m));
    jFamilles.push_back({{"titre", U8(f.titre)}, {"membres", liste}});
  }
  bool global = false;
  // The word counts as familiar only when the call returns true and also sets global. The order
  // matters: && reads global after the call has written it. A true result with global left false
  // gives false here.
  const bool familier = mot.EstFamilier(contexte, &global) && global;
  // Only the returned value counts here. The call may overwrite global, which does no harm because
  // familier has been computed already.
  const bool tresFamilier = mot.EstTresFamilier(contexte, &global);
  std::uint8_t masqueGenreNombre = 0;
  mot.DonneMasqueGenreNombre(&masqueGenreNombre);
  nlohmann::json phonetiques = nlohmann::json::array();
  for (const auto& [code, transcription] : mot.DonneListePhonetiques(contexte, true, nullptr))
    phonetiques.push_back({{"code", U8(code)}, {"transcription", U8(transcription)}});
  nlohmann::json homophones = nlohmann::json::array();
  // The caller owns the homophones returned, so each is deleted once its short description has
  // been copied. Keeping a pointer past this loop would leave it dangling.
  for (InterfaceAnalex_MotResultat* h : mot.DonneHomophones(&interface)) {
    homophones.push_back(Renvoi(*h));
    delete h;
  }
  // The first rhymes of the first transcription, from the richest down.
  nlohmann::json rimes = nlohmann::json::array();
  // Without a phonetic entry there is nothing to search with and the list stays empty. Otherwise
  // the search uses the "code" field of the first entry, not its transcription. The structure
  // returned belongs to this function and may be null.
  if (!phonetiques.empty()) {
    std::unique_ptr<rdico::StructureRimesImplFR> structure(
        interface.DonneStructureRimes(&mot, 0, 0, kdt::ChaineN(phonetiques[0]["code"].get<std::string>()), 0));
    // Goes through groups, entries and forms in the order of the structure, skipping the word
    // itself and the spellings already kept. Once ten are kept the size test fails first, so the
    // rest of the walk adds nothing and makes no further comparison. The linear search for
    // duplicates therefore covers at most nine spellings.
    if (structure)
      for (const auto& groupe : structure->Groupes())
        for (const auto& entree : groupe->Entrees())
          for (const auto& forme : entree.Formes)
            if (rimes.size() < kNbRimesMontrees && forme->DonneForme() != mot.ChaineMot() &&
                std::find(rimes.begin(), rimes.end(), U8(forme->DonneForme())) == rimes.end())
              rimes.push_back(U8(forme->DonneForme()));
  }
  // Stays null when there is no related word; otherwise it is an object with a single key,
  // "adjectif" or "verbe". If both lookups succeed, the verb replaces the adjective.
  nlohmann::json apparente = nullptr;
  std::unique_ptr<InterfaceAnalex_MotResultat> adjectif(mot.DonneAdjectifDuVerbe(&interface));
  if (adjectif) apparente = {{"adjectif", Renvoi(*adjectif)}};
  // Zero means that there is no related verb.
  if (const int verbe = mot.DonneNoVerbeDeLAdjectif(&interface)) {
    std::unique_ptr<MotResultatFR> v(interface.CreeMotResultatPourNoMotEtCateg(verbe, 151, false, 0));
    apparente = {{"verbe", Renvoi(*v)}};
  }
  // ImprimeLisible reads these fields by name from a const object, where nlohmann::json does not
  // allow operator[] on a missing key. A key renamed or removed here must be changed there too.
  return {{"texte", U8(mot.ChaineMot())},
          {"affiche", U8(affiche)},
          {"lemme", U8(mot.FormeCanonique())},
          {"avec_affixes", U8(mot.ChaineMotAvecAffixes())},
          {"numero", mot.NoMot()},
          {"numero_representant", mot.NoMotRepresentant()},
          {"categorie", mot.NoCateg()},
          {"libelle_court", U8(mot.ChaineCateg())},
          {"libelle_abrege", U8(abregee)},
          {"libelle_complet", U8(complete)},
          {"nom_categorie", U8(mot.DonneNomCategorie())},
          {"categorie_generale", U8(mot.DonneCategorieGenerale())},
          {"flexions", flexions},
          {"marques_usage", libellesMarques},
          {"graphie", U8(mot.DonneEtiquetteGraphie())},
          {"graphies", Textes(graphies)},
          {"variantes", Textes(variantes)},
          {"formes_flechies", formesFlechies},
          {"familles", jFamilles},
          {"frequence", mot.DonneFrequence()},
          {"niveau_langue", mot.DonneNiveauLangue(contexte)},
          {"familier", familier},
          {"tres_familier", tresFamilier},
          {"regionalisme", mot.EstRegionalisme(contexte)},
          {"rare_ou_restreint", mot.EstRareOuRestreint(contexte)},
          {"masque_genre", mot.DonneMasqueGenre()},
          {"masque_genre_nombre", masqueGenreNombre},
          {"phonetique", phonetiques},
          {"homophones", homophones},
          {"conjugaison", interface.AConjugaison(&mot)},
          {"rimes", rimes},
          {"apparente", apparente}};
}

// Without cle the elements must be strings; with it they must be objects, and that field is taken
// from each. Families with the titles A and B, read with "titre", give "A, B". An empty array
// gives a dash, so the printed line always has a value.
std::string Liste(const nlohmann::json& tableau, const char* cle = nullptr) {
  std::string s;
  for (const auto& e : tableau) {
    if (!s.empty()) s += ", ";
    s += cle ? e[cle].get<std::string>() : e.get<std::string>();
  }
  return s.empty() ? "—" : s;
}

// Shows a selection of the record. Variants, frequency, the familiar flags and the
// representative's number, among others, appear only with --json.
void ImprimeLisible(const std::string& mot, const nlohmann::json& mots) {
  std::printf("%s : %zu mot%s\n", mot.c_str(), mots.size(), mots.size() > 1 ? "s" : "");
  for (const auto& m : mots) {
    std::string flexions;
    for (const auto& f : m["flexions"]) flexions += (flexions.empty() ? "" : ", ") + f["libelle"].get<std::string>();
    std::printf("  %s (%s) n° %d, catégorie %d %s — %s — %s\n", m["affiche"].get<std::string>().c_str(),
                m["lemme"].get<std::string>().c_str(), m["numero"].get<int>(), m["categorie"].get<int>(),
                m["libelle_court"].get<std::string>().c_str(), m["libelle_complet"].get<std::string>().c_str(),
                m["categorie_generale"].get<std::string>().c_str());
    std::printf("    flexions : %s\n", flexions.empty() ? "—" : flexions.c_str());
    std::printf("    graphies : %s\n", Liste(m["graphies"]).c_str());
    std::printf("    formes fléchies : %s\n", Liste(m["formes_flechies"]).c_str());
    std::printf("    familles : %s\n", Liste(m["familles"], "titre").c_str());
    std::printf("    marques : %s ; niveau de langue %d ; régionalisme %s ; genre %d ; genre et nombre %d\n",
                Liste(m["marques_usage"]).c_str(), m["niveau_langue"].get<int>(),
                m["regionalisme"].get<bool>() ? "oui" : "non", m["masque_genre"].get<int>(),
                m["masque_genre_nombre"].get<int>());
    // Each transcription is put in brackets and followed by its code, and the entries are
    // separated by commas: "[t1] c1, [t2] c2".
    std::string phonetique;
    for (const auto& p : m["phonetique"])
      phonetique += (phonetique.empty() ? "[" : ", [") + p["transcription"].get<std::string>() + "] " +
                    p["code"].get<std::string>();
    std::printf("    phonétique : %s\n", phonetique.empty() ? "—" : phonetique.c_str());
    std::printf("    homophones : %s\n", Liste(m["homophones"], "texte").c_str());
    std::printf("    rimes : %s\n", Liste(m["rimes"]).c_str());
    std::printf("    conjugaison : %s\n", m["conjugaison"].get<bool>() ? "oui" : "non");
    // The key of the related word serves as its label, so the line starts with "verbe" or
    // "adjectif".
    if (!m["apparente"].is_null())
      for (const auto& [sorte, w] : m["apparente"].items())
        std::printf("    %s : %s\n", sorte.c_str(), w["texte"].get<std::string>().c_str());
  }
}

// Returns 0 when at least one word is found, and 1 when there is none or when the dictionary
// fails. Errors in the arguments give the option parser's code.
int Execute(Hote& hote) {
  bool json = false;
  std::vector<std::string> mots;
  OptionsCommande options("verbule mot", std::string("verbule mot [--json] MOT") + kCodeLie);
  options.Drapeau("--json", &json).Positionnels(1, 1, &mots);
  if (auto code = options.Analyse(hote.options.arguments)) return *code;
  const kdt::ChaineN texte = TexteDeLaCommande("mot", mots.front());
  // The parser guarantees one MOT, but it may be an empty string, which is refused before the
  // dictionary is opened.
  if (texte.EstVide()) return options.Refuse("mot vide");
  // Outlives the interface built on it, which is local to the try block below.
  ContextePerso contexte;
  // The lighter set-up is used: dictionary and proposal services, without the personal dictionary,
  // the detections or the fixed-word cache.
  if (!InstalleDicoHote(contexte, hote.options.donnees, "mot")) return 1;
  nlohmann::json sortie = nlohmann::json::array();
  try {
    InterfaceAnalexFR interface(contexte, nullptr);
    // Each word is turned into plain JSON while the interface still exists, so printing can wait
    // until after the try block.
    for (auto& m : interface.DonneMotsPourChaine(texte)) sortie.push_back(Decris(interface, *m));
  } catch (const kdt::exceptions::Exception& e) {
    std::fprintf(stderr, "verbule mot : %s\n", e.what());
    return 1;
  }
  // An unknown spelling prints an empty array with --json and a sentence without it; the exit code
  // is 1 in both cases. The replace handler matters because dump throws by default on invalid
  // UTF-8, and this call is outside the try block. Accented letters are written as they are, not
  // escaped.
  if (json)
    std::printf("%s\n", sortie.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
  else if (sortie.empty())
    std::printf("%s : absent du dictionnaire\n", mots.front().c_str());
  else
    ImprimeLisible(mots.front(), sortie);
  return sortie.empty() ? 1 : 0;
}

}  // namespace

// The false argument keeps the host from starting the module, which is why Execute builds a
// context of its own.
VERBULE_COMMANDE(mot, "mot",
                 "mot [--json] MOT : les mots du dictionnaire d’une graphie comme l’interface lexicale les donne "
                 "(libellés, flexions, graphies, familles, registre, homophones…)",
                 false, Execute);
